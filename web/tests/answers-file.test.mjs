// The page opened from disk answers as the native program does.
import { answersFrom } from './answers.mjs';

answersFrom('file');
