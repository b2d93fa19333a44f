// Standard output and standard error as the program writes them, shown a
// block of lines at a time: a batch of a quarter of a million instances has
// as many answer lines, and a node for each would hold the page's thread for
// seconds. Every line is kept; only the blocks near the part of a view that
// is scrolled to have nodes, and the others stand as empty boxes of the
// height their lines take, so that the view scrolls as one text. The program's
// lines are never rewritten: each line's node holds its text and its line
// feed, so that the nodes of a view read as the bytes written.

const blockLines = 256;
// A view of so few blocks draws them all, and keeps them: a batch of a class
// reads whole, as text to select and copy, and only large ones are drawn in
// part.
const fewBlocks = 4;

class LineView {
    // draw(line, index) makes the node of a line, and update(node, line,
    // index) brings it up to date where what it shows has changed: a node
    // is kept, since a click that began on it must end on it.
    constructor(box, draw, update = () => {}) {
        this.box = box;
        this.draw = draw;
        this.update = update;
        // Blocks within a view's height above or below what shows are drawn.
        this.observer = new IntersectionObserver((seen) => this.seen(seen), { root: box, rootMargin: '100% 0px' });
        this.lineHeight = 0;
        this.clear();
    }

    clear() {
        this.observer.disconnect();
        this.lines = [];
        this.blocks = [];
        this.beyond = false;
        this.box.replaceChildren();
        this.box.scrollTop = 0;
    }

    get length() {
        return this.lines.length;
    }

    // The height of a line where none is drawn yet: as the lines drawn so
    // far take, or as the view's own line height.
    estimate() {
        if (!this.lineHeight) this.lineHeight = parseFloat(getComputedStyle(this.box).lineHeight) || 20;
        return this.lineHeight;
    }

    add(lines) {
        let i = 0;
        while (i < lines.length) {
            let block = this.blocks[this.blocks.length - 1];
            if (!block || block.count === blockLines) {
                // A block that begins within what shows, or near it, is drawn
                // at once: its lines show in the frame they come in. Once one
                // begins beyond, so do all after it, and the view's layout
                // is not asked for again: with every block it would grow.
                const near = this.blocks.length < fewBlocks || (!this.beyond &&
                    this.box.scrollHeight < this.box.scrollTop + 2 * this.box.clientHeight + 1);
                this.beyond ||= !near;
                block = { first: this.lines.length, count: 0, drawn: near, node: document.createElement('div') };
                block.node.className = 'block';
                block.node.setAttribute('role', 'none');
                block.node.dataset.block = String(this.blocks.length);
                this.blocks.push(block);
                this.box.append(block.node);
                this.observer.observe(block.node);
            }
            const take = Math.min(blockLines - block.count, lines.length - i);
            const first = this.lines.length;
            for (let j = 0; j < take; ++j) this.lines.push(lines[i + j]);
            block.count += take;
            i += take;
            if (block.drawn) {
                const fragment = document.createDocumentFragment();
                for (let j = first; j < first + take; ++j) fragment.append(this.draw(this.lines[j], j));
                block.node.append(fragment);
            } else {
                block.node.style.height = block.count * this.estimate() + 'px';
            }
        }
    }

    drawBlock(block) {
        if (block.drawn) return;
        const fragment = document.createDocumentFragment();
        for (let j = block.first; j < block.first + block.count; ++j) fragment.append(this.draw(this.lines[j], j));
        block.node.replaceChildren(fragment);
        block.node.style.height = '';
        block.drawn = true;
    }

    // A block's height, once drawn, is known, and tells how tall the lines
    // of blocks not drawn yet are: it is read as the block is dropped, since
    // a read while blocks are drawn would lay out the view for each.
    dropBlock(block) {
        if (!block.drawn || this.blocks.length <= fewBlocks) return;
        const height = block.node.offsetHeight;
        if (block.count === blockLines && height > 0) this.lineHeight = height / block.count;
        block.drawn = false;
        block.node.replaceChildren();
        block.node.style.height = (height || block.count * this.estimate()) + 'px';
    }

    seen(entries) {
        for (const entry of entries) {
            const block = this.blocks[Number(entry.target.dataset.block)];
            if (!block) continue;
            if (entry.isIntersecting) this.drawBlock(block);
            else this.dropBlock(block);
        }
    }

    // The node of line index, drawn now if its block is not.
    node(index) {
        const block = this.blocks[Math.floor(index / blockLines)];
        if (!block) return null;
        this.drawBlock(block);
        return block.node.children[index - block.first] || null;
    }

    // Brings the nodes of the lines given up to date, where they are drawn.
    redraw(indices) {
        for (const index of indices) {
            const block = this.blocks[Math.floor(index / blockLines)];
            if (!block || !block.drawn) continue;
            const node = block.node.children[index - block.first];
            if (node) this.update(node, this.lines[index], index);
        }
    }

    text() {
        return this.lines.map((line) => line.text).join('');
    }
}
