// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows and their controls are on the page, in CSS pixels, from
// their layouts. With a mouse, every window opened over the main window comes up with
// its client area at the same place, under its title bar at the top left of the page;
// on a phone or a tablet (a finger the page's pointer) it is centred on the page and
// everything is drawn as large as the board fits the page.

// The page's frame around a window, in the page's pixels at any scale: 4 pixels, a
// 30-pixel title bar.
const RAHMEN = { links: 4, oben: 38, rechts: 4, unten: 4 };
const BRETT = { b: 338, h: 302 };
const LISTE = { b: 312, h: 213 };
const ZELLEN = { A1: [0, 0], B1: [1, 0], C1: [2, 0], A2: [0, 1], B2: [1, 1], C2: [2, 1],
                 A3: [0, 2], B3: [1, 2], C3: [2, 2] };
export const ZELLENNAMEN = Object.keys(ZELLEN);

export function lage({ breite, hoehe, finger }) {
  const faktor = finger ? Math.floor(Math.min((breite - RAHMEN.links - RAHMEN.rechts) / BRETT.b,
                                              (hoehe - RAHMEN.oben - RAHMEN.unten) / BRETT.h) * 100) / 100 : 1;
  // A window's client area's top left, in the layout's pixels; the program centres a
  // window with its frame as Qt gives it, in the layout's pixels.
  const rahmen = Object.fromEntries(Object.entries(RAHMEN).map(([k, v]) => [k, Math.round(v / faktor)]));
  const client = (fenster) => {
    if (!finger) return { x: 0, y: RAHMEN.oben };
    const aussen = { b: fenster.b + rahmen.links + rahmen.rechts, h: fenster.h + rahmen.oben + rahmen.unten };
    return { x: Math.trunc((Math.round(breite / faktor) - aussen.b) / 2) + rahmen.links,
             y: Math.trunc((Math.round(hoehe / faktor) - aussen.h) / 2) + rahmen.oben };
  };
  const css = (x, y) => ({ x: x * faktor, y: y * faktor });
  const brett = client(BRETT);
  const liste = client(LISTE);
  return {
    faktor,
    brett: css(brett.x, brett.y),
    zelle: (name) => css(brett.x + 16 + 104 * ZELLEN[name][0] + 48, brett.y + 8 + 96 * ZELLEN[name][1] + 44),
    // The close box, 26 pixels square at the title bar's right end.
    schliessfeld: { x: brett.x * faktor + BRETT.b * faktor - 16, y: brett.y * faktor - RAHMEN.oben + 19 },
    liste: css(liste.x, liste.y),
    // The list's tallies (LabelA, LabelB) as boxes, and its "OK" (Command1).
    siege: [1, 2].map((n) => ({ ...css(liste.x + 160, liste.y + 60 + 32 * n), b: 97 * faktor, h: 30 * faktor })),
    listeOk: css(liste.x + 160, liste.y + 184),
    // The menu: its titles on the bar, the items of "Spiel" in its drop-down.
    menue: { Spiel: css(29, 12), Highscore: css(103, 12), Neu: css(45, 30), Beenden: css(57, 52) },
  };
}
