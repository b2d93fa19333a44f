// The page starts: with the lesson of a link where the address has one
// (unless this tab kept what was done since it was followed), else with
// what this tab had before a reload, else with the lesson the page holds
// (the classic example, or a saved lesson); and answers it, with the walk of
// the chosen answer, or of the first, shown.

const savedInput = $('saved-input');
if (savedInput) setStdin(savedInput.content.textContent);
const opening = (() => {
    const link = linkLesson();
    const kept = keptLesson();
    if (link && (!kept || kept.link !== linkSum())) return link;
    return kept ?? savedLesson();
})();
if (opening) useLesson(opening);
showExample();
showCommand();
keepLesson();
answer({ pick: inRound() ? roundStart() : opening?.pick ?? -1 });
// The walker starts at once, so that the first walk chosen shows at once.
startWalker();
