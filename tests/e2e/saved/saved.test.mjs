// The demo investor resumes an unfinished redemption from the saved items and walks it to its
// review, walks a drafted folio to its review, reopens a favourite purchase (as a new
// transaction) and views a folio's unclaimed amounts; on a phone of each size. A redemption saved
// in the app is listed first, resumed and submitted, and leads the history; so is the first page
// of a new folio, reopened with its fields as saved. The favourite switch reopens with its own
// target and is initiated; the favourite STP reopens with its target.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clearOfFloatingButton, controlServer, floatingButton, floatingButtonShown, largePhoto, inSight, onScreen, pastIntroduction, readFixture, screenshotter, scrollOver, scrollToEnd, serverLog, shown, signIn,
  scrolledRow, startWalk, tableRow, toastFits, transactFromHolding, typeInto, view, waitForEnabled, waitForTitle, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const saved = readFixture("savedItems");
// The demo investor's drafted folios, the oldest first.
const drafts = readFixture("savedFolio").savedFolios.filter((entry) => entry.userId === investor.userId)
  .sort((a, b) => b.daysAgo - a.daysAgo);
const investorName = "Asha Verma";
const phone = (page) => page.locator("#phone");
const pickerRows = (page) => page.locator('#phone [data-type="PickerView"] .row');
// What an unclaimed amount reads: grouped, at most two decimals, no trailing zeros.
const amountText = (amount) => `₹ ${Number(Number(amount).toFixed(2)).toLocaleString("en-US", { maximumFractionDigits: 2 })}`;

// Waits until the field with this outlet name shows `text`.
async function waitForValue(page, name, text) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"] input`)?.value === value, [name, text]);
}

const walk = startWalk("pw-e2e-saved");

for (const screen of ["375x812", "320x568"]) {
  test(`saved items, a favourite and unclaimed amounts, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `saved-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    await signIn(page, app.url, investor);
    await waitForView(page, "savedItemsTile", 20000);

    // Both sections with their counts; the unfinished redemption reopens in its wizard.
    await view(page, "savedItemsTile").click();
    await assert.doesNotReject(shown(page, `Drafted Folio (${drafts.length})`).waitFor());
    await assert.doesNotReject(shown(page, /^Unfinished Transactions \(\d+\)$/).waitFor());
    // The drafts are the signed-in investor's own.
    await assert.doesNotReject(shown(page, `${investorName} (Individual)`).waitFor());
    await shoot("saved-items");
    const redemption = saved.savedTransactions.find((entry) => entry.transactionType === "REDEMPTION");
    // The oldest save, the fixture's redemption, is listed last: on a small phone it shows once scrolled to.
    await scrollToEnd(page, "tableView");
    await tableRow(page, "Redemption").locator('[data-name="editButton"]').click();
    await waitForTitle(page, "nextButton", "Proceed");
    // The tab bar goes while the resumed flow is open: the flow's own bar takes every tap, to the review.
    await view(page, "tabBarItem0").waitFor({ state: "hidden" });
    await onScreen(page, size, "saveButton", "nextButton", "homeButton");
    await shoot("resumed-redemption");
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
    await waitForTitle(page, "nextButton", "Next");
    await waitForView(page, "valueTextField");
    if (!(await view(page, "valueTextField").locator("input").inputValue())) await typeInto(page, "valueTextField", String(redemption.record.amount));
    await phone(page).getByText("Done", { exact: true }).first().click().catch(() => {});
    await waitForEnabled(page, "nextButton");
    await shoot("resumed-value");
    await view(page, "nextButton").click();
    await waitForTitle(page, "nextButton", "Review");
    await pickerRows(page).first().waitFor();
    await pickerRows(page).first().click();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await waitForEnabled(page, "nextButton");
    await shoot("resumed-bank");
    await view(page, "nextButton").click();
    await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
    if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
    await waitForView(page, "submitButton");
    await assert.doesNotReject(shown(page, `₹ ${redemption.record.amount}`).first().waitFor());
    await shoot("resumed-review");

    // A favourite purchase opens at the folio option (a fresh app: the wizard stays open above).
    const again = await walk.stack.startApp({ name: `app-favourite-${screen}`, settings: pastIntroduction, screen });
    await signIn(page, again.url, investor);
    await waitForView(page, "favouritesTile", 20000);
    await view(page, "favouritesTile").click();
    const purchase = saved.favourites.find((entry) => entry.transactionType === "PURCHASE");
    await assert.doesNotReject(shown(page, purchase.schemeName).first().waitFor());
    await shoot("favourites");
    await view(page, "filterButton").click();
    await assert.doesNotReject(shown(page, "Start Date").waitFor());
    await shoot("favourites-filter");
    await view(page, "closeButton").click();
    // Newest first, the purchase may lie below a small phone's fold.
    await (await scrolledRow(page, "PURCHASE")).locator('[data-name="editButton"]').click();
    await waitForView(page, "folioTextField");
    await shoot("favourite-purchase");
    // Cancelled, the purchase leaves the favourites; an STP reopened from them covers the button.
    await page.waitForTimeout(400); // the push
    await view(page, "cancelButton").click();
    await page.locator('#phone [data-name="alertAction"]').filter({ hasText: "YES" }).click();
    await waitForView(page, "favouritesListTableView");
    await page.waitForTimeout(400); // the pop
    // The list keeps where it was scrolled to: back up to the STP near its top.
    const list = await view(page, "favouritesListTableView").boundingBox();
    await page.mouse.move(list.x + list.width / 2, list.y + list.height / 2);
    await page.mouse.wheel(0, -2000);
    await tableRow(page, "STP").waitFor();
    await (await scrolledRow(page, "STP")).locator('[data-name="editButton"]').click();
    await waitForView(page, "nextButton");
    assert.ok(!(await floatingButtonShown(page)), "the reopened STP hides the floating button");
    await shoot("favourite-stp");
  });
}

// The favourite switch reopens on its own two schemes and runs through the amount, the review and
// the terms to its success, sent with both; the favourite STP reopens on its target.
test("a favourite switch reopens with its own target and is initiated", async () => {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name: "app-favourite-switch", settings: pastIntroduction, screen: "375x812" });
  const shoot = screenshotter(page, "favourite-switch");
  const favourite = saved.favourites.find((entry) => entry.transactionType === "SWITCH").record;
  const schemeName = (code) => investor.schemes.find((entry) => entry.schemeCode === code).schemeName;
  const next = async () => {
    const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
    if (await keyboardDone.count()) await keyboardDone.first().click();
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
  };
  await signIn(page, app.url, investor);
  await waitForView(page, "favouritesTile", 20000);
  await view(page, "favouritesTile").click();
  await (await scrolledRow(page, "SWITCH")).locator('[data-name="editButton"]').click();
  await view(page, "favouritesListTableView").waitFor({ state: "detached" });
  await waitForTitle(page, "nextButton", "Proceed");
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await next();
  await waitForTitle(page, "nextButton", "Next");
  const fieldShows = (name) => page.waitForFunction((text) => [...document.querySelectorAll('#phone [data-name="schemeTextField"] input')]
    .some((input) => input.value === text), name);
  await fieldShows(schemeName(favourite.switchOutSchemeCode));
  await shoot("source");
  await next();
  await page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first().waitFor();
  await fieldShows(schemeName(favourite.switchInSchemeCode));
  await shoot("target");
  await next();
  await waitForTitle(page, "nextButton", "Review");
  await waitForView(page, "valueTextField");
  if (!(await view(page, "valueTextField").locator("input").inputValue())) await typeInto(page, "valueTextField", String(favourite.amount));
  await shoot("amount");
  await next();
  await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
  if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
  await waitForView(page, "submitButton");
  await assert.doesNotReject(shown(page, schemeName(favourite.switchInSchemeCode)).first().waitFor());
  await shoot("review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(shown(page, "You have successfully initiated a Switch Transaction.").waitFor({ timeout: 15000 }));
  await shoot("success");
  const approvals = (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/transaction/switch/approve"));
  const sent = JSON.parse(approvals.at(-1).body);
  assert.equal(sent.switchOutSchemeCode, favourite.switchOutSchemeCode);
  assert.equal(sent.switchInSchemeCode, favourite.switchInSchemeCode);
  assert.equal(sent.id, undefined, "a favourite starts a new transaction");

  // The STP, on its target page.
  const stp = saved.favourites.find((entry) => entry.transactionType === "STP").record;
  const again = await walk.stack.startApp({ name: "app-favourite-stp", settings: pastIntroduction, screen: "375x812" });
  await signIn(page, again.url, investor);
  await waitForView(page, "favouritesTile", 20000);
  await view(page, "favouritesTile").click();
  await (await scrolledRow(page, "STP")).locator('[data-name="editButton"]').click();
  await view(page, "favouritesListTableView").waitFor({ state: "detached" });
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await next();
  await assert.doesNotReject(shown(page, schemeName(stp.sourceSchemeCode)).first().waitFor());
  await next();
  await assert.doesNotReject(view(page, "schemeNameLabel").filter({ hasText: schemeName(stp.targetSchemeCode) }).first().waitFor());
  await shoot("stp-target");
});

// A day as the lists write it ("13-Dec-2026"), `daysAgo` days before today.
function dayText(daysAgo = 0) {
  const day = new Date(Date.now() - daysAgo * 86400000);
  const month = day.toLocaleString("en-US", { month: "short", timeZone: "UTC" });
  return `${String(day.getUTCDate()).padStart(2, "0")}-${month}-${day.getUTCFullYear()}`;
}
const todayText = () => dayText(0);

// The saved items' row of today's save lies above every unfinished transaction of the fixture.
async function aboveTheEarlierSaves(cells, todays) {
  const top = (await todays.boundingBox()).y;
  for (const other of saved.savedTransactions) {
    const kind = { REDEMPTION: "Redemption", PURCHASE: "Purchase", STP: "STP" }[other.transactionType];
    const cell = cells.filter({ hasText: kind }).filter({ hasNotText: todayText() }).first();
    // The list opens at its top and draws the rows in sight: one not drawn lies below the fold.
    if (!(await cell.count())) continue;
    assert.ok((await cell.boundingBox()).y > top, `the new save is above the ${kind}`);
  }
}

// Walks an open redemption wizard from its source page to the review: the amount (when the
// value page has none), the first payout bank, past the NAV notice.
async function redemptionToReview(page, amount, shoot) {
  await waitForTitle(page, "nextButton", "Proceed");
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();
  await waitForTitle(page, "nextButton", "Next");
  await waitForView(page, "valueTextField");
  if (!(await view(page, "valueTextField").locator("input").inputValue())) await typeInto(page, "valueTextField", amount);
  await phone(page).getByText("Done", { exact: true }).first().click().catch(() => {});
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();
  await waitForTitle(page, "nextButton", "Review");
  await pickerRows(page).first().waitFor();
  await pickerRows(page).first().click();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();
  await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
  if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
  await waitForView(page, "submitButton");
  await assert.doesNotReject(shown(page, `₹ ${amount}`).first().waitFor());
  await shoot("review");
}

// What the app saves is the server's record: listed first in the saved items, resumed from there,
// submitted, and then the first row of the history, pending, today.
test("a saved redemption is listed, resumed, submitted and leads the history", async () => {
  const { page } = walk.browser;
  const screen = "375x812";
  const shoot = screenshotter(page, "saved-then-submitted");
  const amount = "1200";
  const scheme = investor.schemes.find((entry) => entry.schemeCode === "EQ01G");
  const folio = investor.folios[0].folioNumber;

  // Saved from its review.
  const first = await walk.stack.startApp({ name: "app-save", settings: pastIntroduction, screen });
  await signIn(page, first.url, investor);
  await waitForView(page, "myFoliosTile", 20000);
  await transactFromHolding(page, folio, scheme.schemeName, "Redemption");
  await redemptionToReview(page, amount, (name) => shoot(`new-${name}`));
  await view(page, "saveButton").click();
  await toastFits(page, "Transaction saved successfully.");

  // Listed first, today; resumed and submitted.
  const second = await walk.stack.startApp({ name: "app-resume", settings: pastIntroduction, screen });
  await signIn(page, second.url, investor);
  await waitForView(page, "savedItemsTile", 20000);
  await view(page, "savedItemsTile").click();
  // Cells are laid out by position, not in document order: the new save is the one of today,
  // above every other unfinished transaction.
  const cells = page.locator('#phone [data-type="TableViewCell"]');
  const firstSaved = cells.filter({ hasText: "Redemption" }).filter({ hasText: todayText() }).first();
  await assert.doesNotReject(firstSaved.filter({ hasText: scheme.schemeName }).waitFor());
  await shoot("listed");
  await aboveTheEarlierSaves(cells, firstSaved);
  await firstSaved.locator('[data-name="editButton"]').click();
  await redemptionToReview(page, amount, (name) => shoot(`resumed-${name}`));
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(shown(page, "You have successfully initiated a Redemption Transaction.").waitFor({ timeout: 15000 }));
  await shoot("submitted");

  // The first row of the pending history.
  const third = await walk.stack.startApp({ name: "app-history", settings: pastIntroduction, screen });
  await signIn(page, third.url, investor);
  await waitForView(page, "tabBarItem2", 20000);
  await view(page, "tabBarItem2").click();
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  const rows = page.locator('#phone [data-type="TableViewCell"]');
  await rows.filter({ has: page.locator('[data-name="titleLabe"]', { hasText: "Pending" }) }).first().click();
  await view(page, "doneButton").click();
  await view(page, "doneButton").waitFor({ state: "detached" });
  const latest = rows.filter({ hasText: `₹ ${amount}` }).filter({ hasText: todayText() }).first();
  for (const text of [scheme.schemeName, "● PENDING", "REDEMPTION", folio]) await assert.doesNotReject(latest.filter({ hasText: text }).waitFor());
  await shoot("history");
  const latestTop = (await latest.boundingBox()).y;
  const others = await rows.filter({ hasNotText: todayText() }).all();
  assert.ok(others.length > 0);
  for (const other of others) {
    const box = await other.boundingBox();
    if (box) assert.ok(box.y > latestTop, "the submitted redemption is the history's first row");
  }
});

// A drafted folio reopens in its wizard with the tab bar and the floating button gone (the
// wizard's own bar takes that place), and walks to its review.
for (const screen of ["375x812", "320x568"]) {
  test(`a drafted folio walks to its review above no tab bar, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-folio-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `drafted-folio-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    const alertAction = (title) => page.locator(`#phone [data-name="alertAction"][data-identifier="${title}"]`);
    const done = () => phone(page).getByText("Done", { exact: true }).first().click();
    const choose = async (field, text) => {
      await view(page, field).locator("input").click();
      await pickerRows(page).filter({ hasText: text }).first().click();
      await done();
      await waitForValue(page, field, text);
    };
    const moveOn = async () => {
      await waitForEnabled(page, "nextButton");
      await view(page, "nextButton").click();
    };
    await signIn(page, app.url, investor);
    await waitForView(page, "savedItemsTile", 20000);
    await view(page, "savedItemsTile").click();
    // The oldest draft not yet walked (a walk saves it, today).
    await shown(page, /^Drafted Folio \(\d+\)$/).waitFor();
    const cells = page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: investorName });
    let draft;
    for (const entry of drafts) {
      const cell = cells.filter({ hasText: dayText(entry.daysAgo) });
      if (await cell.count()) {
        draft = cell.first();
        break;
      }
    }
    await cells.first().waitFor();
    assert.ok(draft, "a draft of the fixtures is left to walk");
    await draft.locator('[data-name="editButton"]').click();
    await waitForView(page, "taxStatusField");
    await view(page, "tabBarItem0").waitFor({ state: "hidden" });
    assert.equal(await floatingButtonShown(page), false, "no floating button over the wizard");
    await onScreen(page, size, "saveButton", "nextButton");
    await shoot("income");
    await choose("taxStatusField", "Individual");
    await choose("occupationField", "Service");
    await choose("grossAnnualIncomeField", "5 - 10 Lakhs");
    await moveOn();
    await waitForView(page, "noneButton");
    await view(page, "noneButton").click();
    await choose("countryTextField", "India");
    await typeInto(page, "cityTextField", "Pune");
    await done();
    await choose("addressTextField", "Residential");
    await moveOn();
    await waitForView(page, "noButton");
    await view(page, "noButton").click();
    await moveOn();
    await alertAction("OK").click(); // the nominee page's notice
    await view(page, "noButton").click();
    await moveOn();
    await alertAction("OK").click(); // the bank page's notice
    await choose("bankNameField", "Bayside Bank");
    await choose("accountTypeField", "Savings");
    await choose("payoutMechanismField", "NEFT");
    for (const [field, text] of [["micrNumberField", "400002011"], ["accountNumberField", "123456789012"],
      ["verifyAccountNumberField", "123456789012"], ["ifscCodeField", "BAYS0001234"], ["branchNameField", "Bandra"],
      ["branchLocationField", "Mumbai"]]) {
      await typeInto(page, field, text);
      await done();
    }
    // The last field typed brought the form's end, the cheque leaf, up above the keyboard's bar;
    // where it did not fit, the wheel over the form brings it up.
    const leaf = await boxOnScreen(page, view(page, "chequeLeafImageView"));
    if (!leaf || leaf.y + leaf.height > size.height - 44) {
      await scrollOver(page, "branchLocationField", 800);
      await page.waitForTimeout(300);
    }
    await view(page, "chequeLeafImageView").click();
    await alertAction("Gallery").click();
    // A camera's photo, larger than the presenter takes: the page sends it drawn smaller.
    const photo = await largePhoto(page);
    assert.ok(photo.buffer.length > 1024 * 1024, `a photo of ${photo.buffer.length} bytes`);
    await page.locator("#imagePicker").waitFor();
    await page.locator("#imagePickerFile").setInputFiles(photo);
    // The app took it: its picker closes (one refused stays open).
    await assert.doesNotReject(page.locator("#imagePicker").waitFor({ state: "hidden" }));
    await onScreen(page, size, "saveButton", "nextButton");
    await moveOn();
    await waitForView(page, "submitButton");
    await assert.doesNotReject(shown(page, "5 - 10 Lakhs").first().waitFor());
    await view(page, "tabBarItem0").waitFor({ state: "hidden" });
    await onScreen(page, size, "submitButton");
    await shoot("review");
  });
}

// A new folio's first page saved from a purchase is the server's draft: listed first in the saved
// items, today, under the investor's name, and reopened in the wizard with the fields as saved.
test("a new folio's first page is saved, listed first and reopens as saved", async () => {
  const { page } = walk.browser;
  const screen = "375x812";
  const shoot = screenshotter(page, "saved-new-folio");
  const app = await walk.stack.startApp({ name: "app-new-folio", settings: pastIntroduction, screen });
  const fields = [["taxStatusField", "HUF"], ["occupationField", "Professional"], ["grossAnnualIncomeField", "5 - 10 Lakhs"]];
  // The wizard's header names the signed-in investor, with the PAN.
  const header = async () => {
    const label = page.locator('#phone [data-name="nameLabel"]').filter({ hasText: `(${investor.pan})` }).first();
    await label.waitFor();
    assert.ok((await label.textContent()).includes(`${investorName} (${investor.pan})`), await label.textContent());
  };
  await signIn(page, app.url, investor);
  await waitForView(page, "savedItemsTile", 20000);

  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await page.locator('#phone [data-type="TableViewCell"]').filter({ has: page.getByText("Purchase", { exact: true }) }).first().click();
  await waitForView(page, "newFolioButton");
  await view(page, "newFolioButton").click();
  await waitForView(page, "taxStatusField");
  await header();
  for (const [field, text] of fields) {
    await view(page, field).locator("input").click();
    await pickerRows(page).filter({ hasText: text }).first().click();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await waitForValue(page, field, text);
  }
  await shoot("first-page");
  const folioSaves = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/folio/saveFolio")).length;
  const before = await folioSaves();
  await view(page, "saveButton").click();
  for (let tries = 0; (await folioSaves()) === before; ++tries) {
    assert.ok(tries < 50, "the page is saved");
    await page.waitForTimeout(200);
  }
  await page.waitForFunction(() => !document.querySelector('#phone [data-identifier="progressHUD"]'));

  // Listed first, today, under the signed-in investor's name.
  await view(page, "homeButton").click();
  await waitForView(page, "savedItemsTile");
  await view(page, "savedItemsTile").click();
  await assert.doesNotReject(shown(page, `Drafted Folio (${drafts.length + 1})`).waitFor());
  const cells = page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: investorName });
  const listed = cells.filter({ hasText: `${investorName} (HUF)` }).filter({ hasText: todayText() }).first();
  await assert.doesNotReject(listed.filter({ hasText: "Single" }).waitFor());
  await shoot("listed");
  const top = (await listed.boundingBox()).y;
  for (const other of await cells.filter({ hasNotText: "(HUF)" }).all()) {
    const box = await other.boundingBox();
    if (box) assert.ok(box.y > top, "the new draft is the first row");
  }

  // Reopened, on its fields as saved.
  await listed.locator('[data-name="editButton"]').click();
  await waitForView(page, "taxStatusField");
  for (const [field, text] of fields) await waitForValue(page, field, text);
  await header();
  await shoot("reopened");
});

// A folio's unclaimed amounts, from the side menu's entry (all schemes) and from the folio's
// details (one scheme).
// The unfinished transactions fail to load while the drafted folios load, on both phones: the
// list opens at its top with the drafts whole, names, Edit and Delete in sight and taking a
// click; the error lies in the list under the last draft, and the list scrolled to its end shows
// it clear of the "+"; Retry brings the transactions.
for (const screen of ["375x812", "320x568"]) {
  test(`a failed read of the saved transactions lies below the drafts, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `failed-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `saved-failed-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    await signIn(page, app.url, investor);
    await waitForView(page, "savedItemsTile", 20000);
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/transaction/saved", count: 1 });
    await view(page, "savedItemsTile").click();
    const title = shown(page, "Something went wrong!");
    await title.waitFor({ state: "attached", timeout: 15000 });
    await page.locator('#phone [data-identifier="toast"]').first().waitFor({ state: "detached", timeout: 15000 });
    const list = await boxOnScreen(page, view(page, "tableView"));
    const header = await boxOnScreen(page, page.locator("#phone").getByText(/^Drafted Folio/).first());
    assert.ok(header && header.y >= list.y - 0.5, `the list opens at its top, its first title under the page's header: ${JSON.stringify({ header, list })}`);
    // The rows top to bottom (the list holds its cells in no order of their own).
    const byPlace = async () => {
      const rows = [];
      for (const cell of await page.locator('#phone [data-type="TableViewCell"]').all()) rows.push({ cell, box: await boxOnScreen(page, cell) });
      return rows.filter((row) => row.box).sort((a, b) => a.box.y - b.box.y);
    };
    const [first] = await byPlace();
    assert.ok(first.box.y + first.box.height <= list.y + list.height + 0.5, `the first draft shows whole: ${JSON.stringify({ first: first.box, list })}`);
    await inSight(page, { width, height }, first.cell.locator('[data-name="nameLabel"]').first(), first.cell.locator('[data-name="editButton"]').first(),
      first.cell.locator('[data-name="deleteButton"]').first(), "backButton");
    await shoot("failed");
    await scrollToEnd(page, "tableView");
    const band = await boxOnScreen(page, title.locator("xpath=.."));
    const last = (await byPlace()).at(-1).box;
    assert.ok(last.y + last.height <= band.y + 0.5, `the error lies under the last draft: ${JSON.stringify({ last, band })}`);
    await inSight(page, { width, height }, "retryBtn", "descriptionLbl");
    await clearOfFloatingButton(page, view(page, "retryBtn"), "Retry");
    await shoot("failed-end");
    await view(page, "retryBtn").click();
    await view(page, "retryBtn").waitFor({ state: "detached" });
    // Earlier tests of this file add drafts on the one server: the transactions follow them, the
    // fixture's oldest (a redemption) last.
    await scrollToEnd(page, "tableView");
    await shoot("retried");
    await assert.doesNotReject(shown(page, "Redemption").waitFor());
  });
}

for (const screen of ["375x812", "320x568"]) {
  test(`a folio's unclaimed amounts, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-unclaimed-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `unclaimed-${screen}`);
    const folio = "1029384756";
    const payouts = saved.unclaimed[folio];
    const scheme = payouts.unClaimedRedemptions[0].schemeCode;
    const schemeRow = investor.schemes.find((entry) => entry.schemeCode === scheme);
    await signIn(page, app.url, investor);
    await waitForView(page, "menuButton", 20000);

    // The entry: the folio, then "All Schemes", then both kinds of payout of every scheme.
    await view(page, "menuButton").click();
    await tableRow(page, "RUD Details").click();
    await pickerRows(page).filter({ hasText: folio }).first().click();
    await shoot("folios");
    await phone(page).getByText("Done", { exact: true }).first().click();
    await pickerRows(page).filter({ hasText: "All Schemes" }).first().waitFor();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await waitForValue(page, "schemeNameTextField", "All Schemes");
    await shoot("entry");
    await view(page, "submitButton").click();
    await waitForView(page, "dividendButton");
    for (const payout of payouts.unClaimedDividends) await assert.doesNotReject(shown(page, amountText(payout.amount)).first().waitFor());
    await shoot("all-dividends");

    // The folio's details: one scheme's payouts (a fresh app: the entry stays open above the tabs).
    const again = await walk.stack.startApp({ name: `app-folio-unclaimed-${screen}`, settings: pastIntroduction, screen });
    await signIn(page, again.url, investor);
    await waitForView(page, "tabBarItem3", 20000);
    await view(page, "tabBarItem3").click();
    await view(page, "folioDetailButton").click();
    await tableRow(page, folio).click();
    await view(page, "rudButton").click();
    await tableRow(page, schemeRow.schemeName).locator('[data-name="viewButton"]').click();
    await waitForView(page, "dividendButton");
    await assert.doesNotReject(shown(page, "₹ 1,234.5").waitFor());
    await shoot("dividends");
    await view(page, "redemptionButton").click();
    await assert.doesNotReject(shown(page, "₹ 12.35").waitFor());
    await shoot("redemptions");
  });
}

// A switch saved on its distributor page, before a folio is chosen, is kept as the plans' first
// pages are: listed first, today, and resumed on its first page.
for (const screen of ["375x812", "320x568"]) {
  test(`a switch saved before its folio is chosen is listed and resumes on its first page, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-switch-draft-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `switch-draft-${screen}`);
    await signIn(page, app.url, investor);
    await waitForView(page, "savedItemsTile", 20000);
    await floatingButton(page).click();
    await waitForView(page, "dismissButton");
    await page.locator('#phone [data-type="TableViewCell"]').filter({ has: page.getByText("Switch", { exact: true }) }).first().click();
    await waitForTitle(page, "nextButton", "Proceed");
    await waitForView(page, "distributorNoButton");
    await view(page, "distributorNoButton").click();
    const saves = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/transaction/switch/save"));
    const before = (await saves()).length;
    await view(page, "saveButton").click();
    await toastFits(page, "Transaction saved successfully.");
    await shoot("saved");
    // Home at once: the toast follows to home, near its foot above the "+", not under its header.
    await view(page, "homeButton").click();
    await waitForView(page, "savedItemsTile");
    await page.waitForTimeout(400);
    await toastFits(page, "Transaction saved successfully.");
    await shoot("saved-home");
    const sent = JSON.parse((await saves()).at(-1).body);
    assert.equal((await saves()).length, before + 1);
    assert.equal(sent.formType, "SWITCH");
    assert.equal(sent.folioNumber, undefined, "no folio chosen yet");

    await view(page, "savedItemsTile").click();
    // Below the drafted folios: a short phone scrolls to it.
    const listed = await scrolledRow(page, "Switch");
    await assert.doesNotReject(listed.filter({ hasText: todayText() }).waitFor());
    await aboveTheEarlierSaves(page.locator('#phone [data-type="TableViewCell"]'), listed);
    // Its Edit clear of the "+", the list moved on a little as a person would.
    const edit = listed.locator('[data-name="editButton"]');
    for (let turn = 0; turn < 4; turn += 1) {
      if (await clearOfFloatingButton(page, edit, "Edit").then(() => true, () => false)) break;
      await page.mouse.wheel(0, 100);
      await page.waitForTimeout(300);
    }
    await shoot("listed");
    await edit.click();
    await waitForTitle(page, "nextButton", "Proceed");
    await waitForView(page, "distributorNoButton");
    await shoot("resumed");
  });
}
