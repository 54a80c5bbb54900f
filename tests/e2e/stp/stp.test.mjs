// The demo investor registers a monthly STP: from the floating button through the distributor,
// source and target pages, the transfer option with its month pickers, the review and the terms,
// to the success screen, the source itself refused as the target first, in words said again as
// the page shows again, and the dividend target's Payout kept as the source changes; a daily
// count's warning moves nothing under it; a refused amount the page empties takes its warning, and
// a double click on a start month takes the month once. A monthly STP saved from its transfer page
// reopens from the saved items with its amount.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  doubleClick, inSight, pastIntroduction, readFixture, screenshotter, scrollOver, scrollToEnd, scrolledRow, serverLog, shown, signIn,
  startWalk, toastFits, typeInto, view, waitForView,
} from "../support.mjs";
import {
  buttonTitled, closeKeyboard, dayAndMonths, dayWheelInSight, enabled, floatingButton, next, phone, pickerRows, pickFirstOfferedMonth, pickRow, row,
  sourcePage,
} from "../planSteps.mjs";

const investor = readFixture("investor");
const stp = readFixture("stp");

const walk = startWalk("pw-e2e-stp");

// Next is grey and says nothing itself.
async function nextGrey(page) {
  await page.waitForTimeout(300);
  assert.ok(await view(page, "nextButton").evaluate((button) => button.classList.contains("swallows")), "Next stays grey");
}

// The list offers the source itself: taken as the target, it is refused in the server's words and
// Next stays grey; after Previous and Next, back on the page with the same target, the words come
// again while Next is grey.
async function sourceRefusedAsTarget(page, shoot, source) {
  const refusal = stp.messages.sameScheme;
  await page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first().click();
  await (await scrolledRow(page, source.schemeName)).click();
  await toastFits(page, refusal);
  await nextGrey(page);
  await shoot("target-refused");
  await phone(page).getByText(refusal).first().waitFor({ state: "detached", timeout: 6000 });
  await view(page, "previousButton").click();
  await waitForView(page, "folioTextField");
  await next(page);
  await toastFits(page, refusal);
  await nextGrey(page);
  await shoot("target-refused-again");
}

// A dividend target's Payout tapped, then Previous, another source and Next: the target's limits
// are asked again for that source, and Payout stays chosen.
async function payoutKeptForAnotherSource(page, shoot, otherSource) {
  const asks = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/schemeValidation/stp"));
  await view(page, "payoutButton").click();
  await shoot("target-payout");
  await view(page, "previousButton").click();
  await waitForView(page, "folioTextField");
  // The source page's list button, not the target page's ("▾") sliding away.
  await page.locator('#phone [data-name="listButton"]').filter({ hasNotText: "▾" }).first().click();
  await (await scrolledRow(page, otherSource.schemeName)).click();
  await phone(page).getByText(otherSource.schemeName).first().waitFor();
  const before = (await asks()).length;
  await next(page);
  await buttonTitled(page, "nextButton", "Next");
  await enabled(page, "nextButton");
  const asked = await asks();
  assert.equal(asked.length, before + 1, "the target is asked again");
  assert.equal(JSON.parse(asked.at(-1).body).sourceSchemeCode, otherSource.schemeCode);
  await shoot("target-payout-kept");
}

// The source page, then the target page's scheme, the source itself refused first; each page shot
// and passed. With `otherSource`, Payout is chosen and kept as the source changes.
async function sourceAndTarget(page, shoot, folioNumber, source, target, otherSource) {
  await sourcePage(page, shoot, folioNumber, source);
  await buttonTitled(page, "nextButton", "Next");
  await sourceRefusedAsTarget(page, shoot, source);
  // The target page's list button ("▾"), not the source page's still sliding away.
  await page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first().click();
  // A target down the list (the liquid funds come last) is scrolled to, as a person would.
  await (await scrolledRow(page, target.schemeName)).click();
  await assert.doesNotReject(phone(page).getByText(target.schemeName).first().waitFor());
  await enabled(page, "nextButton");
  await shoot("target");
  if (otherSource) await payoutKeptForAnotherSource(page, shoot, otherSource);
  await next(page);
}

// A refused amount, then Capital Appreciation and Fixed again: the page empties the amount, and
// its warning goes with it.
async function amountEmptiedWithItsWarning(page, size, shoot) {
  const refused = "Minimum amount should be ₹ 1000.0";
  await typeInto(page, "stpAmountTextField", "500");
  await assert.doesNotReject(phone(page).getByText(refused).first().waitFor());
  await closeKeyboard(page);
  await inSight(page, size, "stpAmountTextField", shown(page, refused));
  await shoot("transfer-refused");
  // The choices above, scrolled back to on a short phone.
  await scrollOver(page, "stpAmountTextField", -600).catch(() => {});
  await view(page, "capitalAppreciationButton").click();
  await view(page, "fixedAmountButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="stpAmountTextField"] input')?.value === "");
  await assert.doesNotReject(phone(page).getByText(refused).first().waitFor({ state: "detached" }));
  await shoot("transfer-emptied");
}

// The day and the start month, then a double click on an End Date month drawn over the Day field:
// the first press takes it and closes the month picker; the second, made on the picker, opens
// nothing of what now lies under the pointer (the Day field, whose wheel's Done would empty the
// dates), and both dates stay.
async function dayAndMonthsWithADoubleClick(page, shoot) {
  await pickRow(page, "selectDayTextField", "10");
  const day = await view(page, "selectDayTextField").boundingBox();
  await view(page, "startDateTextField").locator("input").click();
  await pickFirstOfferedMonth(page);
  await page.waitForFunction(() => /^10-/.test(document.querySelector('#phone [data-name="startDateTextField"] input')?.value ?? ""));
  await view(page, "endDateTextField").locator("input").click();
  let point;
  await pickFirstOfferedMonth(page, async (cell) => {
    const box = await cell.boundingBox();
    point = [box.x + box.width / 2, box.y + box.height / 2];
    await doubleClick(page, cell);
  }, (box) => box.y + box.height / 2 > day.y && box.y + box.height / 2 < day.y + day.height);
  await page.waitForTimeout(400); // any press let through has been answered
  await shoot("end-month-double-clicked");
  const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest("[data-name]")?.dataset.name, point);
  assert.equal(under, "selectDayTextField", "the second press lay where the Day field is now");
  assert.equal(await pickerRows(page).count(), 0, "no Day wheel rose");
  assert.equal(await page.locator("#keyboard").textContent(), "", "no field is edited");
  for (const field of ["startDateTextField", "endDateTextField"])
    assert.match(await view(page, field).locator("input").inputValue(), /^10-/, `${field} stays chosen`);
}

// Daily: a count too small ("1") warns, its last digit ("10") clears the warning, and Amount,
// tapped at once, takes the amount's digits: the count's row kept its warning's room, so Amount
// stood where it was drawn. Another frequency then hides the count.
async function dailyCountThenAmount(page, size, shoot) {
  await pickRow(page, "selectFrequencyTextField", "Daily");
  await waitForView(page, "installmentTextField");
  // On the page, whatever the keyboard scrolls it by.
  const amountTop = async () => (await view(page, "stpAmountTextField").boundingBox()).y
    - (await view(page, "selectFrequencyTextField").boundingBox()).y;
  const calm = await amountTop();
  await typeInto(page, "installmentTextField", "1");
  await assert.doesNotReject(phone(page).getByText("Minimum Installment should be 7").first().waitFor());
  assert.equal(await amountTop(), calm, "Amount moved as the count's warning showed");
  await shoot("transfer-daily-count-warned");
  await page.keyboard.type("0");
  await view(page, "stpAmountTextField").locator("input").click();
  await page.keyboard.type("1500", { delay: 30 });
  await page.waitForFunction(() => document.querySelector('#phone [data-name="stpAmountTextField"] input')?.value === "1500");
  assert.equal(await view(page, "installmentTextField").locator("input").inputValue(), "10");
  await assert.doesNotReject(phone(page).getByText("Minimum Installment should be 7").first().waitFor({ state: "detached" }));
  assert.equal(await amountTop(), calm, "Amount moved as the count's warning cleared");
  await inSight(page, size, "installmentTextField", "stpAmountTextField");
  await shoot("transfer-daily");
  await closeKeyboard(page);
}

// The whole walk on a phone of `screen` size (the default one when none), shots named `name`.
async function registerMonthlySTP(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  const [width, height] = (screen || "375x812").split("x").map(Number);
  const size = { width, height };
  const held = investor.folios[0];
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01G");
  const otherSource = investor.schemes.find((scheme) => scheme.schemeCode === "EQ08G");
  const target = investor.schemes.find((scheme) => scheme.schemeCode === "EQ02D");
  await signIn(page, app.url, investor);
  await waitForView(page, "nameLabel", 20000);

  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Systematic Transfer Plan").click();

  await buttonTitled(page, "nextButton", "Proceed");
  await assert.doesNotReject(phone(page).getByText("Make STP").first().waitFor());
  await waitForView(page, "distributorNoButton");
  // Through a distributor: the EUIN choices and the self-declaration scroll up above the bar.
  await view(page, "distributorYesButton").click();
  await waitForView(page, "euinButton");
  // The names the lookups bring push the EUIN choice and its field down together.
  await typeInto(page, "arnTextField", "12345");
  await closeKeyboard(page);
  await assert.doesNotReject(phone(page).getByText("Distributor Name: Horizon Wealth Advisors").first().waitFor());
  await closeKeyboard(page);
  await typeInto(page, "subBrokerArnTxtField", "67890");
  await closeKeyboard(page);
  await assert.doesNotReject(phone(page).getByText("Sub Broker Name: Lotus Financial Services").first().waitFor());
  await pickRow(page, "euinNumberTextField", "Ravi Kumar - E654321");
  // With each field's warning room kept, a short phone shows the ARNs and the EUIN choice a
  // scroll apart.
  await scrollOver(page, "scrollView", -600).catch(() => {});
  await inSight(page, size, "arnTextField", "subBrokerArnTxtField");
  await scrollToEnd(page, "scrollView");
  await inSight(page, size, "euinButton");
  await shoot("distributor-names");
  await view(page, "selfDeclerationButton").click();
  await waitForView(page, "selfDeclerationLabel");
  await scrollToEnd(page, "scrollView");
  await inSight(page, size, "euinButton", "selfDeclerationButton", "selfDeclerationCheckButton", "selfDeclerationLabel");
  await shoot("distributor-euin");
  await scrollOver(page, "scrollView", -600).catch(() => {});
  await view(page, "distributorNoButton").click();
  await shoot("distributor");
  await next(page);

  await sourceAndTarget(page, shoot, held.folioNumber, source, target, otherSource);

  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "selectFrequencyTextField");
  await shoot("transfer-no-frequency");
  await dailyCountThenAmount(page, size, shoot);
  await pickRow(page, "selectFrequencyTextField", "Monthly");
  await amountEmptiedWithItsWarning(page, size, shoot);
  await pickRow(page, "selectFrequencyTextField", "Monthly");
  await dayWheelInSight(page, size, shoot);
  await dayAndMonthsWithADoubleClick(page, shoot);
  await typeInto(page, "stpAmountTextField", "5000");
  await assert.doesNotReject(phone(page).getByText("Five Thousand Rupees Only").first().waitFor());
  // With the keyboard up, the amount, its words and the bar stand above it.
  await inSight(page, size, "stpAmountTextField", "amountSpellLabel", "saveButton", "nextButton");
  await shoot("transfer-typed");
  // The amount's floating caption keeps clear of the heading above the field.
  await inSight(page, size, "investmentLabelOption", "stpAmountTextField");
  await shoot("transfer");
  await next(page);

  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText("₹  5000.0").first().waitFor());
  await assert.doesNotReject(phone(page).getByText(target.schemeName).first().waitFor());
  await shoot("review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();

  await assert.doesNotReject(
    phone(page).getByText("You have successfully initiated a Systematic Transfer Plan Transaction.").first().waitFor({ timeout: 20000 }));
  await shoot("success");
  const approved = (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/transaction/stp/approve"));
  assert.deepEqual((({ sourceSchemeCode, targetSchemeCode, dividendOption }) => ({ sourceSchemeCode, targetSchemeCode, dividendOption }))(
    JSON.parse(approved.at(-1).body)), { sourceSchemeCode: otherSource.schemeCode, targetSchemeCode: target.schemeCode, dividendOption: "N" },
  "the payout chosen is approved");
}

test("a monthly STP is registered from the floating button", async () => {
  await registerMonthlySTP("stp");
});

test("the STP pages fit a 320 × 568 phone", async () => {
  await registerMonthlySTP("stp-320x568", "320x568");
});

// The topmost shown row holding every one of `texts` (rows are placed by position, not in the
// page's order).
async function topmostRow(page, ...texts) {
  let cells = page.locator('#phone [data-type="TableViewCell"]');
  for (const text of texts) cells = cells.filter({ hasText: text });
  await cells.first().waitFor();
  let top;
  for (const cell of await cells.all()) {
    const box = await cell.boundingBox();
    if (box && (!top || box.y < top.y)) top = { cell, y: box.y };
  }
  return top.cell;
}

// A Large Cap to Liquid monthly STP of 1500 is saved from its transfer page, and reopened from
// the saved items' Edit: its transfer page holds the amount and its words, and Review takes it
// once the day and months are chosen again.
async function reopenSavedSTP(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  const [width, height] = screen.split("x").map(Number);
  const size = { width, height };
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01G");
  const liquid = investor.schemes.find((scheme) => scheme.schemeCode === "LQ01G");
  const words = "One Thousand Five Hundred Rupees Only";
  const amountShown = (field) => page.waitForFunction(
    (name) => Number(document.querySelector(`#phone [data-name="${name}"] input`)?.value) === 1500, field);
  await signIn(page, app.url, investor);
  await waitForView(page, "savedItemsTile", 20000);

  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Systematic Transfer Plan").click();
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await next(page);
  await sourceAndTarget(page, (step) => shoot(`new-${step}`), investor.folios[0].folioNumber, source, liquid);
  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "selectFrequencyTextField");
  await shoot("transfer-no-frequency");
  await pickRow(page, "selectFrequencyTextField", "Monthly");
  await dayAndMonths(page);
  await typeInto(page, "stpAmountTextField", "1500");
  await assert.doesNotReject(phone(page).getByText(words).first().waitFor());
  await closeKeyboard(page);
  const saves = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/transaction/stp/save"));
  const before = (await saves()).length;
  await view(page, "saveButton").click();
  await toastFits(page, "Transaction saved successfully.");
  const sent = await saves();
  assert.equal(sent.length, before + 1);
  assert.equal(JSON.parse(sent.at(-1).body).amount, 1500);
  await shoot("saved");
  // The toast goes before the saved items open: it would lie over their rows.
  await phone(page).getByText("Transaction saved successfully.").first().waitFor({ state: "hidden" });

  // Saved Items → Edit: on through the source and target pages as saved.
  await view(page, "homeButton").click();
  await waitForView(page, "savedItemsTile");
  await view(page, "savedItemsTile").click();
  // Below the drafted folios on a small phone: the list is scrolled to the unfinished ones.
  await scrolledRow(page, "STP");
  await shoot("saved-items");
  await (await topmostRow(page, "STP", source.schemeName)).locator('[data-name="editButton"]').click();
  await buttonTitled(page, "nextButton", "Proceed");
  await next(page);
  await buttonTitled(page, "nextButton", "Next");
  await assert.doesNotReject(phone(page).getByText(source.schemeName).first().waitFor());
  await next(page);
  await assert.doesNotReject(phone(page).getByText(liquid.schemeName).first().waitFor());
  await next(page);

  await buttonTitled(page, "nextButton", "Review");
  await amountShown("stpAmountTextField");
  await assert.doesNotReject(phone(page).getByText(words).first().waitFor());
  // On a short phone the amount lies under the bar until the page is scrolled, as a person would.
  await scrollOver(page, "selectFrequencyTextField", 400).catch(() => {});
  await inSight(page, size, "stpAmountTextField", "amountSpellLabel", "nextButton");
  await shoot("reopened-transfer");
  await dayAndMonths(page);
  await amountShown("stpAmountTextField");
  await next(page);
  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText("₹  1500.0").first().waitFor());
  await shoot("reopened-review");
}

for (const screen of ["375x812", "320x568"]) {
  test(`a saved STP reopens from the saved items with its amount, on a ${screen} phone`, async () => {
    await reopenSavedSTP(`stp-reopened-${screen}`, screen);
  });
}
