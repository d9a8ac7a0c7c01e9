// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the browser build while a game is played by keys:
// Chromium's accessibility tree, which is what a screen reader reads (through the
// DevTools protocol), and what the page's live region says, at the main window, on
// the board in mid-game, at the outcome box and at the list.
//
//   node e2e_vorleser.mjs PAGE-FOLDER

import { bediene, ende, pruefe, schlafe, starteChromium, wachhund, warteAuf } from "./browser.mjs";

const [ordner] = process.argv.slice(2);
const hund = wachhund(180);
const { server, adresse } = await bediene(ordner);
const browser = await starteChromium();

try {
  const seite = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  const fehlerDerSeite = [];
  seite.on("pageerror", (e) => fehlerDerSeite.push(e.message));
  await seite.goto(adresse);
  const cdp = await seite.context().newCDPSession(seite);
  await cdp.send("Accessibility.enable");

  // The tree as a screen reader has it: the nodes it does not skip, with role, name,
  // description, and the node the keyboard is on (the active descendant of the game).
  async function baum() {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const eigenschaft = (n, name) => (n.properties ?? []).find((p) => p.name === name)?.value;
    const aktiv = nodes.map((n) => eigenschaft(n, "activedescendant")?.relatedNodes?.[0]?.backendDOMNodeId)
      .find((id) => id !== undefined);
    return nodes.filter((n) => !n.ignored).map((n) => ({
      rolle: n.role?.value,
      name: n.name?.value ?? "",
      beschreibung: n.description?.value ?? "",
      fokus: aktiv !== undefined && n.backendDOMNodeId === aktiv,
      gesperrt: !!eigenschaft(n, "disabled")?.value,
      live: eigenschaft(n, "live")?.value,
    }));
  }
  const knoten = (b, rolle, name) => b.find((n) => n.rolle === rolle && n.name === name);
  const imFokus = (b) => b.find((n) => n.fokus)?.name;
  // The live region's last sentence, once a screen reader may have it.
  const zuletztGesagt = () => seite.evaluate(() => document.getElementById("ansage").lastElementChild?.textContent ?? "");
  const wirdGesagt = (satz) => warteAuf(async () => (await zuletztGesagt()) === satz, 10);
  const tasten = async (...namen) => {
    for (const n of namen) {
      await seite.keyboard.press(n);
      await schlafe(300);
    }
  };
  const beschreibe = (b) => JSON.stringify(b.filter((n) => n.name && n.rolle !== "StaticText").map((n) => `${n.rolle}:${n.name}`));

  // The main window with its menu.
  const haupt = await warteAuf(async () => {
    const b = await baum();
    return knoten(b, "dialog", "Kringelkreuz") && knoten(b, "menuitem", "Spiel") && b;
  }, 60);
  pruefe("Hauptfenster: das Fenster \"Kringelkreuz\" mit den Menüs Spiel und Highscore",
         !!haupt && !!knoten(haupt, "menuitem", "Highscore"), haupt && beschreibe(haupt));
  pruefe("die Seite hat eine Live-Region", (await baum()).some((n) => n.live === "polite"));

  // The board in mid-game: X on A1 and C1, O on B1 and A2, player 1 to move.
  await tasten("Alt+s", "n");
  pruefe("Brett: es kommt als \"Spielbrett\" und sagt, wer am Zug ist",
         !!(await wirdGesagt("Spielbrett. Spieler 1 (X) ist am Zug. B sagt das Brett.")), await zuletztGesagt());
  await tasten("Space");
  pruefe("Brett: der erste Zug wird gesagt", !!(await wirdGesagt("X auf A1. Spieler 2 (O) ist am Zug.")),
         await zuletztGesagt());
  await tasten("Space", "Space", "Space");
  pruefe("Brett: der vierte Zug wird gesagt", !!(await wirdGesagt("O auf A2. Spieler 1 (X) ist am Zug.")),
         await zuletztGesagt());
  const mitten = await baum();
  const brett = knoten(mitten, "dialog", "Spielbrett");
  pruefe("Brett: das Fenster sagt, wer am Zug ist",
         brett?.beschreibung === "Spieler 1 (X) ist am Zug", JSON.stringify(brett));
  const felder = { A1: "X", B1: "O", C1: "X", A2: "O", B2: "leer", C2: "leer", A3: "leer", B3: "leer", C3: "leer" };
  pruefe("Brett: die neun Felder sind Knöpfe mit ihren Zeichen, die besetzten gesperrt",
         Object.entries(felder).every(([f, z]) => {
           const k = knoten(mitten, "button", `Feld ${f}: ${z}`);
           return k && k.gesperrt === (z !== "leer");
         }), beschreibe(mitten));
  pruefe("Brett: die Tastatur steht auf A3", imFokus(mitten) === "Feld A3: leer", imFokus(mitten));
  await tasten("b");
  pruefe("Brett: B sagt das ganze Brett und wer am Zug ist",
         !!(await wirdGesagt("Reihe 1: X, O, X. Reihe 2: O, leer, leer. Reihe 3: leer, leer, leer. Spieler 1 (X) ist am Zug.")),
         await zuletztGesagt());

  // X on A3, O on B2, X on B3, O on C2: player 2 takes the middle row.
  await tasten("Space", "Space", "Space", "Space");
  const gesagt = await wirdGesagt("Spielende. Spieler 2 hat gewonnen. Gewinnreihe: A2, B2, C2.");
  pruefe("Meldung: der Ausgang und die Gewinnreihe werden gesagt", !!gesagt, await zuletztGesagt());
  const ausgang = await baum();
  const box = knoten(ausgang, "alertdialog", "Spielende");
  pruefe("Meldung: ein Hinweisfenster \"Spielende\" mit dem Satz und der Gewinnreihe",
         box?.beschreibung === "Gewinnreihe: A2, B2, C2." && !!knoten(ausgang, "StaticText", "Spieler 2 hat gewonnen"),
         beschreibe(ausgang));
  pruefe("Meldung: die Tastatur steht auf OK", imFokus(ausgang) === "OK", imFokus(ausgang));

  await tasten("Enter");
  pruefe("nach OK: das Hauptfenster wird gesagt", !!(await wirdGesagt("Kringelkreuz.")), await zuletztGesagt());
  pruefe("nach OK: kein Brett mehr im Baum", !knoten(await baum(), "dialog", "Spielbrett"));

  // The list with its tallies.
  await tasten("Alt+h");
  pruefe("Liste: sie kommt als \"Highscoreliste\" mit beiden Ständen",
         !!(await wirdGesagt("Highscoreliste. Siege Spieler 1: 0. Siege Spieler 2: 1.")), await zuletztGesagt());
  const liste = await baum();
  pruefe("Liste: das Fenster trägt die Stände, seine Zeilen stehen darin",
         knoten(liste, "dialog", "Highscoreliste")?.beschreibung === "Siege Spieler 1: 0. Siege Spieler 2: 1." &&
         ["Spieler 1:", "Siege Spieler 1: 0", "Spieler 2:", "Siege Spieler 2: 1"].every((z) => knoten(liste, "StaticText", z)),
         beschreibe(liste));
  pruefe("Liste: die Tastatur steht auf OK", imFokus(liste) === "OK", imFokus(liste));
  await tasten("Alt+o");
  pruefe("Liste: Alt+O schließt sie", !!(await wirdGesagt("Kringelkreuz.")), await zuletztGesagt());

  // A drop-down closed by a click beside it gives the keyboard back to the main window.
  const imFokusMitRolle = async () => {
    const n = (await baum()).find((k) => k.fokus);
    return n && `${n.rolle} "${n.name}"`;
  };
  const vorDemMenue = await imFokusMitRolle();
  await tasten("Alt+s");
  const imMenue = imFokus(await baum());
  pruefe("Menü: Alt+S setzt die Tastatur ins Menü Spiel", imMenue === "Neu", imMenue);
  await seite.mouse.click(600, 450);
  pruefe(`Menü: nach einem Klick daneben steht die Tastatur wieder im Hauptfenster (${vorDemMenue})`,
         !!vorDemMenue && !!(await warteAuf(async () => (await imFokusMitRolle()) === vorDemMenue, 5)),
         await imFokusMitRolle());
  pruefe("keine Fehler auf der Seite", fehlerDerSeite.length === 0, fehlerDerSeite.join(" | "));
} finally {
  clearTimeout(hund);
  await browser.close();
  server.kill();
}
ende();
