// The page opened from a server on 127.0.0.1 answers as the native program does.
import { answersFrom } from './answers.mjs';

answersFrom('server');
