// The fit check's rules on made-up screens that the presenter's own page draws: each fault a rule
// must catch, beside a look it must let pass; and on a real table of the fixture app, whose rows
// out of sight the presenter does not send.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { checkFit, fitFaults, openBrowser, sourceDir, startFixtureApp, stopProcess, waitForDrawn } from "../support.mjs";

const origin = "http://fit.invalid";
const staticDir = path.join(sourceDir, "presenter", "static");
let browser;
let shown = null;

// The page and its scripts from the source tree; the screen is the one being judged. No
// change is ever announced, and a scroll moves nothing.
before(async () => {
  browser = await openBrowser();
  await browser.page.route(`${origin}/**`, (route) => {
    const { pathname } = new URL(route.request().url());
    const file = pathname === "/" ? "index.html" : pathname.replace(/^\/static\//, "");
    if (pathname === "/api/screen") return route.fulfill({ json: shown });
    if (pathname === "/api/glyphs") return route.fulfill({ json: {} });
    if (pathname === "/api/action") return route.fulfill({ json: { ok: true, status: "done", revision: shown.revision } });
    if (/^[\w.]+$/.test(file) && fs.existsSync(path.join(staticDir, file))) return route.fulfill({ path: path.join(staticDir, file) });
    return route.abort();
  });
});

after(async () => {
  if (browser) await browser.close();
});

let ids = 0;
let revision = 0;
const black = "rgba(0, 0, 0, 1)";
const white = "rgba(255, 255, 255, 1)";
const darkBlue = "rgba(22, 59, 131, 1)";

// Views as the presenter sends them: frames in screen points.
const view = (type, frame, more = {}, children = []) => ({ id: `v${(ids += 1)}`, type, frame, children, ...more });
const label = (text, frame, more = {}) => view("Label", frame, { text, textColor: black, font: { name: "Roboto-Regular", size: 15 }, lines: 1, ...more });
const button = (name, title, frame, { titleColor = "rgba(0, 122, 255, 1)", enabled = true, ...more } = {}) => view("Button", frame,
  { name, title, enabled, touchable: enabled, ...more }, [label(title, frame, { textColor: titleColor, alignment: "center" })]);
const page = ([width, height], ...children) => view("View", [0, 0, width, height], { backgroundColor: white }, children);

async function faultsOf(size, root) {
  const [width, height] = size;
  revision += 1;
  shown = { revision, screen: { width, height }, layers: [{ kind: "root", view: root }], keyboard: null, toasts: [] };
  await browser.page.goto(`${origin}/`);
  await browser.page.waitForFunction((least) => Number(document.body.dataset.revision || -1) >= least, revision);
  return fitFaults(browser.page);
}

const small = [320, 568];
const tall = [375, 812];

const wizardBar = (top, width) => view("View", [0, top, width, 89],
  { name: "bottomView", backgroundColor: white, shadow: { color: black, opacity: 0.3, offset: [0, -3], radius: 3 } }, [
    button("saveButton", "Save", [0, top, width, 40]),
    button("previousButton", "< Previous", [0, top + 41, width / 2, 48]),
    button("nextButton", "Next >", [width / 2, top + 41, width / 2, 48]),
  ]);
const header = (top, [width], { doneEnabled = true, doneColor = white } = {}) => view("View", [0, 0, width, top + 44], { backgroundColor: darkBlue }, [
  button("cancelButton", "Cancel", [8, top, 72, 44], { titleColor: white }),
  label("Add Nominee", [88, top, width - 176, 44], { name: "navTitleLabel", textColor: white, alignment: "center" }),
  button("doneButton", "Done", [width - 52, top, 44, 44], { titleColor: doneColor, enabled: doneEnabled }),
]);

const cases = [
  {
    // A scroll view sends all it holds, so a control scrolled out of sight above is judged too.
    rule: "side", what: "a form scrolled down past a button laid wider than the small phone", size: small,
    screen: page(small, view("ScrollView", [0, 88, 320, 480], { scroll: { contentOffset: [0, 600], contentSize: [320, 1080] } }, [
      label("Harbour Bank", [16, -502, 200, 20]), button("changeButton", "Change Payout", [239, -452, 120, 40]),
      label("Account Number", [16, 100, 200, 20]),
    ])),
    faults: [/^changeButton "Change Payout" runs past the screen's side \(239…359 of 320\)$/],
  },
  {
    rule: "side", what: "a strip of cards scrolled across", size: small,
    screen: page(small, view("ScrollView", [0, 88, 320, 130], { scroll: { contentOffset: [0, 0], contentSize: [960, 130], paging: true } }, [
      button("cardButton", "Previous card", [10, 98, 150, 100]), button("cardButton", "Next card", [330, 98, 150, 100]),
    ])),
    faults: [],
  },
  {
    rule: "bottom bar", what: "a wizard's bar left 44 points up where the keyboard was", size: tall,
    screen: page(tall, wizardBar(679, 375)),
    faults: [/^the bottom bar of saveButton "Save", previousButton "< Previous", nextButton "Next >" stands 44 points above the screen's foot over a blank band$/],
  },
  { rule: "bottom bar", what: "a wizard's bar on the foot", size: tall, screen: page(tall, wizardBar(723, 375)), faults: [] },
  {
    rule: "bottom bar", what: "a bar over a tab bar", size: tall,
    screen: page(tall, wizardBar(679, 375), view("TabBar", [0, 768, 375, 44], { backgroundColor: "rgba(247, 247, 247, 1)" }, [
      button("tabBarItem0", "Home", [0, 768, 94, 44]),
    ])),
    faults: [],
  },
  {
    rule: "bottom bar", what: "a form's last buttons with the page blank below", size: small,
    screen: page(small, view("View", [0, 300, 320, 150], { name: "newFolioView" }, [
      button("selfButton", "Self", [40, 340, 100, 30]), button("newFolioButton", "Create New Folio", [60, 400, 200, 40]),
    ])),
    faults: [],
  },
  {
    rule: "status band", what: "a sheet's bar at the screen's top", size: small, screen: page(small, header(20, small)),
    faults: [/^cancelButton "Cancel" lies in the status bar's band \(its top at 20; bars start at 44\)$/,
      /^navTitleLabel "Add Nominee" lies in the status bar's band/, /^doneButton "Done" lies in the status bar's band/],
  },
  { rule: "status band", what: "a bar below the status bar", size: small, screen: page(small, header(44, small)), faults: [] },
  {
    rule: "disabled title", what: "a dimmed dark blue Done on the dark blue bar", size: small,
    screen: page(small, header(44, small, { doneEnabled: false, doneColor: "rgba(29, 96, 160, 1)" })),
    faults: [/^disabled doneButton "Done" cannot be read: its title rgb\(29, 96, 160\) on rgb\(22, 59, 131\) \(lightness contrast 10, under 15\)$/],
  },
  {
    rule: "disabled title", what: "a white title on a button faded to pale grey", size: small,
    screen: page(small, button("loginButton", "Login", [24, 300, 272, 48],
      { enabled: false, titleColor: white, backgroundColor: "rgba(170, 170, 170, 1)", alpha: 0.5 })),
    faults: [],
  },
  {
    rule: "disabled title", what: "a pale blue title on white", size: small,
    screen: page(small, button("nextButton", "Next >", [160, 500, 160, 48], { enabled: false, titleColor: "rgba(146, 194, 222, 1)" })),
    faults: [],
  },
  {
    // Nothing clips the last button of a form that does not scroll: it lies past the foot.
    rule: "last control", what: "a form whose last button lies past the foot", size: small,
    screen: page(small, view("ScrollView", [0, 88, 320, 480], { scroll: { contentOffset: [0, 0], contentSize: [320, 480] } }, [
      label("Payment Mode", [16, 100, 200, 20]), button("capButton", "Cap Month", [16, 560, 200, 40]),
    ])),
    faults: [/^ScrollView's last control capButton "Cap Month" cannot be scrolled onto the screen \(its foot at 600 of 568\)$/],
  },
  {
    // A section shut to no height clips its button wholly away: nothing of it is drawn.
    rule: "last control", what: "a form whose last button a section shut to no height clips away", size: small,
    screen: page(small, view("ScrollView", [0, 88, 320, 480], { scroll: { contentOffset: [0, 0], contentSize: [320, 480] } }, [
      label("Payment Mode", [16, 100, 200, 20]),
      view("View", [0, 400, 320, 0], { clips: true }, [button("capButton", "Cap Month", [16, 560, 200, 40])]),
    ])),
    faults: [],
  },
];

const ruleOf = {
  side: /runs past the screen's side/,
  "last control": /last control .* cannot be scrolled onto the screen/,
  "bottom bar": /^the bottom bar of /,
  "status band": /lies in the status bar's band/,
  "disabled title": /^disabled .* cannot be read/,
};

for (const { rule, what, size, screen, faults } of cases) {
  test(`the ${rule} rule on ${what}`, async () => {
    const found = (await faultsOf(size, screen)).filter((fault) => ruleOf[rule].test(fault));
    assert.equal(found.length, faults.length, `found: ${found.join("; ")}`);
    for (const pattern of faults) assert.ok(found.some((fault) => pattern.test(fault)), `${pattern} in: ${found.join("; ")}`);
  });
}

// The fixture app's table of thirty funds on a small phone, scrolled a little by a person: the
// check steps it through its rows, finds the one laid wider than the phone (sent only once the
// table is scrolled to it), and leaves the table where the person left it.
const fundTableOf = (screen) => {
  const find = (node) => (node.name === "fundTable" ? node : (node.children || []).map(find).find(Boolean));
  return screen.layers.map((layer) => find(layer.view)).find(Boolean);
};
for (const { kind, fault } of [
  { kind: "wide", fault: /^fitcheck-wide does not fit the 320 × 568 phone: buyButton "Buy" runs past the screen's side \(240…400 of 320\) \(fundTable scrolled to \d+\)$/ },
  { kind: "clean", fault: null },
]) {
  test(`checkFit steps a real table through its rows out of sight (${kind} row 15)`, async () => {
    const app = await startFixtureApp(["--fit-list", kind]);
    try {
      const { page } = browser;
      await page.goto(app.url);
      await waitForDrawn(page, 1);
      await page.evaluate(() => act({ action: "scroll", key: "fundTable", x: 0, y: 130 }));
      const screenNow = async () => (await fetch(`${app.url}api/screen`)).json();
      const before = fundTableOf(await screenNow());
      assert.deepEqual(before.scroll.contentOffset, [0, 130]);
      assert.ok(before.rows.every(({ row }) => row < 14) && before.rowCounts[0] === 30, "row 15 is out of sight, not sent");
      const checked = checkFit(page, `fitcheck-${kind}`);
      if (fault) await assert.rejects(checked, { message: fault });
      else await checked;
      assert.deepEqual(fundTableOf(await screenNow()).scroll.contentOffset, [0, 130], "the table is back where it was");
    } finally {
      await stopProcess(app.child);
    }
  });
}
