// Plays the samples the game renders on the page's thread. Chunks of mono samples arrive
// through the port; a starved queue plays silence. The loudest sample played is reported now
// and then, so the page (and its test) can tell that sound came out.
class QuorvexOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.chunks = [];
    this.offset = 0;
    this.peak = 0;
    this.blocks = 0;
    this.port.onmessage = (e) => this.chunks.push(e.data);
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const first = out[0];
    let filled = 0;
    while (filled < first.length && this.chunks.length > 0) {
      const chunk = this.chunks[0];
      const n = Math.min(first.length - filled, chunk.length - this.offset);
      first.set(chunk.subarray(this.offset, this.offset + n), filled);
      filled += n;
      this.offset += n;
      if (this.offset === chunk.length) {
        this.chunks.shift();
        this.offset = 0;
      }
    }
    first.fill(0, filled);
    for (let i = 0; i < filled; ++i) this.peak = Math.max(this.peak, Math.abs(first[i]));
    for (let c = 1; c < out.length; ++c) out[c].set(first);
    if (++this.blocks >= 40 && this.peak > 0) {
      this.port.postMessage(this.peak);
      this.peak = 0;
      this.blocks = 0;
    }
    return true;
  }
}

registerProcessor('quorvex-output', QuorvexOutput);
