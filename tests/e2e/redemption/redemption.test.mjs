// The demo investor redeems from a holding's Transact: the folio and scheme come filled in, an
// amount on the value page, a payout bank, the review, the terms, the success screen, the
// favourite and back home; on a phone of each size. An approval whose reply is lost leads to the
// history, which lists the transaction.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clearOfFloatingButton, controlServer, doubleClick, homeTabShown, pastIntroduction, payoutBanks, readFixture, screenshotter, shown, signIn, startWalk, tableRow, toastFits, transactFromHolding, typeInto, view,
  waitForEnabled, waitForFloatingButton, waitForTitle, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const reports = readFixture("reports");

const walk = startWalk("pw-e2e-redemption");

const phone = (page) => page.locator("#phone");

const folio = investor.folios[0].folioNumber;
const scheme = investor.schemes.find((entry) => entry.schemeCode === "EQ01G");
const bank = payoutBanks(folio)[1];

// From the sign-in to the review of a redemption from the holding to its second bank: 1050 is
// refused, then `amount` takes the place of its last three digits (₹ 1100 unless given).
async function redeemUpToTheReview(page, app, shoot, { amount, words } = { amount: "100", words: "One Thousand One Hundred" }) {
  await signIn(page, app.url, investor);
  await waitForView(page, "myFoliosTile", 20000);

  await transactFromHolding(page, folio, scheme.schemeName, "Redemption");

  // The holding's folio and scheme are filled in; its figures allow a redemption.
  await waitForTitle(page, "nextButton", "Proceed");
  await assert.doesNotReject(shown(page, scheme.schemeName).waitFor());
  await waitForEnabled(page, "nextButton");
  await shoot("source");
  // A mouse's double click on each Next moves one page: the second press lands on what the
  // first one brought and is refused.
  await doubleClick(page, view(page, "nextButton"));

  await waitForTitle(page, "nextButton", "Next");
  await waitForView(page, "valueTextField");
  await typeInto(page, "valueTextField", "1050");
  await assert.doesNotReject(shown(page, "Please provide amount in multiple of ₹ 100.0").waitFor());
  assert.equal(await phone(page).getByText("Rupees Only").count(), 0, "a refused amount is not spelt");
  // The warning and the words take turns in one room: the link under them stays put.
  const exitLoadAtWarning = (await boxOnScreen(page, view(page, "exitLoadButton"))).y;
  for (let i = 0; i < 3; i += 1) await page.keyboard.press("Backspace");
  await page.keyboard.type(amount, { delay: 30 });
  await assert.doesNotReject(shown(page, `${words} Rupees Only`).waitFor());
  assert.equal((await boxOnScreen(page, view(page, "exitLoadButton"))).y, exitLoadAtWarning, "Estimated Exit Load moved as the words came");
  await shoot("value");
  await phone(page).getByText("Done", { exact: true }).first().click().catch(() => {});
  await waitForEnabled(page, "nextButton");
  await doubleClick(page, view(page, "nextButton"));

  // The folio's payout banks open in the picker.
  await waitForTitle(page, "nextButton", "Review");
  await page.locator('#phone [data-type="PickerView"] .row').first().waitFor();
  await page.waitForTimeout(300);
  assert.equal(await view(page, "submitButton").count(), 0, "the double click stopped on the bank page");
  assert.equal(await view(page, "okButton").count(), 0, "the double click stopped on the bank page");
  await shoot("bank-after-double-click");
  await page.locator('#phone [data-type="PickerView"] .row').nth(1).click();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await assert.doesNotReject(shown(page, bank.bankAcNo).waitFor());
  await shoot("bank");
  await view(page, "nextButton").click();

  // Inside the NAV window the notice comes first.
  await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
  if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
  await waitForView(page, "submitButton");
  await assert.doesNotReject(shown(page, `₹ 1${amount}`).waitFor());
  await assert.doesNotReject(shown(page, bank.bankName).first().waitFor());
}

for (const screen of ["375x812", "320x568"]) {
  test(`a redemption by amount from a holding, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `redemption-${screen}`);
    await redeemUpToTheReview(page, app, shoot);
    await shoot("review");
    await view(page, "saveButton").click();
    await toastFits(page, "Transaction saved successfully.");

    await view(page, "submitButton").click();
    await waitForView(page, "agreeButton");
    await shoot("terms");
    await view(page, "agreeButton").click();

    await assert.doesNotReject(shown(page, "You have successfully initiated a Redemption Transaction.").waitFor({ timeout: 15000 }));
    await shoot("success");
    await view(page, "markFavButton").click();
    await assert.doesNotReject(shown(page, reports.favouriteMarked).waitFor());
    await shoot("favourite");
    // OK leaves the flow, opened over the holdings, for the home tab with its bar and button.
    await page.locator('#phone [data-name="alertAction"][data-identifier="OK"]').click();
    await homeTabShown(page);
    await shoot("home");

    // The favourite just marked leads the favourites, its type clear of the "+".
    await view(page, "favouritesTile").click();
    await waitForView(page, "favouritesListTableView");
    await assert.doesNotReject(tableRow(page, "REDEMPTION").waitFor());
    const first = await page.evaluate(() => [...document.querySelectorAll('#phone [data-name="favouritesListTableView"] [data-type="TableViewCell"]')]
      .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)[0]?.dataset.id);
    const firstRow = page.locator(`#phone [data-id="${first}"]`);
    assert.match(await firstRow.textContent(), /REDEMPTION/);
    assert.match(await firstRow.textContent(), new RegExp(scheme.schemeName.replace(/[()]/g, "\\$&")));
    await clearOfFloatingButton(page, firstRow.getByText("REDEMPTION", { exact: true }).first(), "the first favourite's type");
    await shoot("favourites");
  });
}

test("an approval whose reply is lost leads to the history, which lists the transaction", async () => {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name: "app-held", settings: pastIntroduction });
  const shoot = screenshotter(page, "redemption-unconfirmed");
  await redeemUpToTheReview(page, app, shoot, { amount: "200", words: "One Thousand Two Hundred" });
  // The server approves at once; its reply comes after the app has stopped waiting (45 s).
  await controlServer(walk.stack.server, "/__control/fail",
    { fault: "held", count: 1, path: "/api/v1/transaction/redemption/approve", delayMs: 55000 });
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(
    shown(page, "We could not confirm this transaction. Please check your transaction history before trying again.").waitFor({ timeout: 70000 }));
  await shoot("alert");
  await page.locator('#phone [data-name="alertAction"][data-identifier="View History"]').click();
  // The holding's list went with the flow: the history tab shows, with its tab bar and the button.
  await waitForView(page, "filterButton");
  await waitForView(page, "tabBarItem2");
  await waitForFloatingButton(page);
  assert.ok(!(await tableRow(page, scheme.schemeName).locator('[data-name="transactButton"]').isVisible()), "the holding's list is gone");
  const sent = page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: scheme.schemeName }).filter({ hasText: "₹ 1200.0" })
    .first();
  await assert.doesNotReject(sent.waitFor({ timeout: 15000 }));
  await assert.doesNotReject(sent.getByText("● PENDING").waitFor());
  await shoot("history");
});

// The free value a holding's source page shows, once its figures have come.
async function freeValueShown(page) {
  await page.waitForFunction(() => /\d/.test(document.querySelector('#phone [data-name="freeAmount"]')?.textContent ?? ""));
  return Number((await view(page, "freeAmount").textContent()).replace(/[^\d.]/g, ""));
}

// A redemption takes its units as it is approved: the next redemption from the holding offers
// what is left, and more than that is refused on the value page. The walks share one server, so
// each starts from what the one before left.
for (const screen of ["375x812", "320x568"]) {
  test(`a second redemption offers what the first left, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-left-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `redemption-left-${screen}`);
    const debt = investor.schemes.find((entry) => entry.schemeCode === "DB01G");
    await signIn(page, app.url, investor);
    await waitForView(page, "myFoliosTile", 20000);

    await transactFromHolding(page, folio, debt.schemeName, "Redemption");
    await waitForTitle(page, "nextButton", "Proceed");
    const free = await freeValueShown(page);
    assert.ok(free > 2000, `₹ ${free} is free`);
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
    await waitForView(page, "valueTextField");
    await typeInto(page, "valueTextField", "2000");
    await assert.doesNotReject(shown(page, "Two Thousand Rupees Only").waitFor());
    await phone(page).getByText("Done", { exact: true }).first().click().catch(() => {});
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
    await waitForTitle(page, "nextButton", "Review");
    await page.locator('#phone [data-type="PickerView"] .row').first().waitFor();
    await page.locator('#phone [data-type="PickerView"] .row').first().click();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
    await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
    if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
    await waitForView(page, "submitButton");
    await view(page, "submitButton").click();
    await waitForView(page, "agreeButton");
    await view(page, "agreeButton").click();
    await assert.doesNotReject(shown(page, "You have successfully initiated a Redemption Transaction.").waitFor({ timeout: 15000 }));
    await view(page, "homeButton").click();
    await homeTabShown(page);

    // The holding again: ₹ 2000 less is free, to the cent the units round to.
    await transactFromHolding(page, folio, debt.schemeName, "Redemption");
    await waitForTitle(page, "nextButton", "Proceed");
    await page.waitForFunction((before) => {
      const text = document.querySelector('#phone [data-name="freeAmount"]')?.textContent ?? "";
      return /\d/.test(text) && Number(text.replace(/[^\d.]/g, "")) < before;
    }, free);
    const left = await freeValueShown(page);
    assert.ok(Math.abs(left - (free - 2000)) < 0.02, `₹ ${left} is left of ₹ ${free}`);
    await shoot("source");
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();
    await waitForView(page, "valueTextField");

    // ₹ 8000 more is refused, the reason in sight; what is left goes through.
    await typeInto(page, "valueTextField", "8000");
    const refusal = shown(page, "Amount cannot exceed value of clear units available to redeem");
    await assert.doesNotReject(refusal.waitFor());
    assert.ok(await refusal.isVisible(), "the reason is in sight");
    assert.ok(await view(page, "nextButton").evaluate((button) => button.classList.contains("swallows")), "Next stays disabled");
    await shoot("refused");
    for (let i = 0; i < 4; i += 1) await page.keyboard.press("Backspace");
    await page.keyboard.type(String(Math.floor(left)), { delay: 30 });
    await assert.doesNotReject(refusal.waitFor({ state: "detached" }));
    await waitForEnabled(page, "nextButton");
    await shoot("what-is-left");
  });
}
