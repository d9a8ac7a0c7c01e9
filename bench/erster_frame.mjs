// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser benchmarks share: the moment of a page's first frame, and the median.

// Run in the page before its scripts: notes the time of the first draw call on any
// WebGL context of the page (the first frame Qt's compositor makes) as window.ersterFrame.
export function ersteZeichnung() {
  const zeichne = (proto) => {
    for (const name of ["drawArrays", "drawElements"]) {
      const alt = proto[name];
      proto[name] = function (...a) {
        if (window.ersterFrame === undefined) window.ersterFrame = performance.now();
        return alt.apply(this, a);
      };
    }
  };
  zeichne(WebGLRenderingContext.prototype);
  zeichne(WebGL2RenderingContext.prototype);
}

export const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
