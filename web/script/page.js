// The page starts: with the batch of a link where the address has one, else
// with what this tab typed before a reload, else with the batch the page
// holds (the classic example, or a saved batch); and answers it, with the
// first answer's walk shown.

const savedInput = $('saved-input');
if (savedInput) setStdin(savedInput.content.textContent);
if (!fromLink()) fromStorage();
showExample();
showCommand();
answer();
// The walker starts at once, so that the first walk chosen shows at once.
startWalker();
