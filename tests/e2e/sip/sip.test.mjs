// The demo investor registers a monthly SIP paid by a one-time mandate: from the floating button
// through the folio, the distributor, scheme and instalment pages (the start day from the range
// calendar), the review and the terms, to the confirmation and back home; the systematic corner
// then lists it first among the running SIPs, and counts it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pickFirstOfferedMonth } from "../planSteps.mjs";
import {
  boxOnScreen, inSight, pastIntroduction, readFixture, screenshotter, scrolledRow, scrollOver, scrollToEnd, serverLog, signIn, startWalk, typeInto, view,
  waitForView, wheelOver,
} from "../support.mjs";

const investor = readFixture("investor");
const fixturePlans = readFixture("systematicCorner").plans.filter((plan) => plan.type === "SIP");
// The SIPs this walk registered so far: each test adds one on the walk's one server.
let registered = 0;

const walk = startWalk("pw-e2e-sip");

const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]').first();
const phone = (page) => page.locator("#phone");
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();

async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

async function fieldFilled(page, name) {
  await page.waitForFunction((field) => document.querySelector(`#phone [data-name="${field}"] input`)?.value.length > 0, name);
}

// Signed in on a phone of `screen` size (the default one when none), from the floating button to
// the instalment page; shots named `name`.
async function openInstalments(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  const [width, height] = (screen ?? "375x812").split("x").map(Number);
  const size = { width, height };
  const scheme = investor.schemes.find((entry) => entry.schemeCode.endsWith("G") && entry.enabled.includes("sip"));
  await signIn(page, app.url, investor);
  await waitForView(page, "nameLabel", 20000);

  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Systematic Investment Plan").click();
  await waitForView(page, "folioTextField");
  await fieldFilled(page, "folioTextField");
  await view(page, "proceedButton").click();

  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "arnTextField");
  await view(page, "distributorNoButton").click();
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Next");
  await view(page, "listButton").click();
  await row(page, scheme.schemeName).click();
  await assert.doesNotReject(phone(page).getByText(scheme.schemeName).first().waitFor());
  await shoot("scheme");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "investmentAmountTextField");
  return { page, shoot, size };
}

// The whole walk on a phone of `screen` size (the default one when none), shots named `name`.
async function registerMonthlySIP(name, screen) {
  const { page, shoot, size } = await openInstalments(name, screen);

  // The instalment page: the amount, the mandate, the start day and the default end date.
  await typeInto(page, "investmentAmountTextField", "1000");
  await assert.doesNotReject(phone(page).getByText("One Thousand Rupees Only").first().waitFor());
  await inSight(page, size, "investmentAmountTextField"); // above the keyboard
  await phone(page).getByText("Done", { exact: true }).first().click(); // the keyboard covers the page
  // On a small phone the mandate lies below the fold until the page scrolls; choosing it sets
  // the dates afresh, so they come after it.
  if (screen) await scrollOver(page, "defaultEndDateButton", 300);
  // The mandate button waits for the folio's mandates.
  await page.waitForFunction(() => document.querySelector('#phone [data-name="otmButton"]')?.classList.contains("touchable"));
  await view(page, "otmButton").click();
  if (screen) await scrollOver(page, "otmButton", -300);

  await view(page, "startMonthTextField").locator("input").click();
  await page.locator('#phone [data-identifier="dateRangeCollectionView"]').first().waitFor();
  await page.locator('#phone [data-identifier^="day-"]').first().click();
  await shoot("calendar");
  // The calendar's own Done in its bar.
  await page.locator('#phone [data-type="Button"]').filter({ hasText: /^Done$/, visible: true }).last().click({ force: true });
  await fieldFilled(page, "startMonthTextField");
  await view(page, "defaultEndDateButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="endDateTextField"] input')?.value.endsWith("2040"));
  if (screen) await scrollOver(page, "defaultEndDateButton", 300);

  await view(page, "selectBankTextField").locator("input").click();
  await page.locator('#phone [data-type="PickerView"] .row').first().waitFor();
  await shoot("bank-picker");
  await page.locator('#phone [data-type="PickerView"] .row').first().click();
  await phone(page).getByText("Done", { exact: true }).last().click();
  await fieldFilled(page, "selectBankTextField");
  // The mandate names the account it debits, here and on the confirmation.
  await page.waitForFunction(() => document.querySelector('#phone [data-name="accountNoLabel"]')?.textContent.trim().length > 0);
  const account = (await view(page, "accountNoLabel").textContent()).trim();
  // Its rows come up above the wizard's Save bar.
  const expiry = await boxOnScreen(page, view(page, "otmExpDateLabel"));
  const save = await boxOnScreen(page, view(page, "saveButton"));
  assert.ok(expiry.y + expiry.height <= save.y + 0.5, `the expiry row ${JSON.stringify(expiry)} is above Save ${JSON.stringify(save)}`);
  await shoot("instalments");

  // The top-up's amounts' warnings take their words' room: the area holds them, Cap Month whole
  // inside it, and nothing under the amounts moves as they come.
  await view(page, "sipTopUp").click();
  await waitForView(page, "sipAmountTextField");
  await typeInto(page, "sipAmountTextField", "1");
  const minimum = phone(page).getByText("Minimum amount should be ₹ 100.0").first();
  await assert.doesNotReject(minimum.waitFor());
  // Each amount, its warning and the bar stand above the keyboard.
  await inSight(page, size, "sipAmountTextField", minimum, "previousButton", "nextButton");
  await shoot("top-up-amount-typed");
  await typeInto(page, "sipCapAmountTextField", "1");
  await inSight(page, size, "sipCapAmountTextField", "previousButton", "nextButton");
  await shoot("cap-amount-typed");
  await phone(page).getByText("Done", { exact: true }).first().click();
  const [area, capMonth] = [await view(page, "sipTopUpContainerView").boundingBox(), await view(page, "capMonthTextField").boundingBox()];
  assert.ok(capMonth.y >= area.y && capMonth.y + capMonth.height <= area.y + area.height + 0.5,
    `Cap Month ${JSON.stringify(capMonth)} lies whole in the top-up area ${JSON.stringify(area)}`);
  // Cap Month brought into sight with the warnings above it.
  for (let turn = 0; turn < 10; turn += 1) {
    const [cap, bar] = [await boxOnScreen(page, view(page, "capMonthTextField")), await boxOnScreen(page, view(page, "bottomView"))];
    if (cap.y >= 88 && cap.y + cap.height <= bar.y) break;
    await scrollOver(page, "sipCapAmountTextField", cap.y < 88 ? -60 : 60);
  }
  await shoot("top-up-warnings");
  await inSight(page, size, "capMonthTextField");
  // Switched off again: nothing of the top-up counts.
  const middle = await phone(page).boundingBox();
  for (let turn = 0; turn < 8 && (await boxOnScreen(page, view(page, "sipTopUp"))).y < 88; turn += 1) {
    await page.mouse.move(middle.x + middle.width / 2, middle.y + middle.height / 2);
    await page.mouse.wheel(0, -300);
    await page.waitForTimeout(200);
  }
  await view(page, "sipTopUp").click();
  await buttonTitled(page, "nextButton", "Review");
  await view(page, "nextButton").click();

  await waitForView(page, "submitButton");
  // The review's rows pass under a small phone's fold: the table scrolls to the payment mode.
  const mandate = phone(page).getByText("OTM(One Time Mandate)").first();
  for (let turn = 0; screen && turn < 6 && !(await mandate.count()); turn += 1) await wheelOver(page, "tableView", 200);
  await assert.doesNotReject(mandate.waitFor());
  await shoot("review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();

  await waitForView(page, "srnNumber", 20000);
  await assert.doesNotReject(phone(page).getByText("₹  1000.0").first().waitFor());
  await assert.doesNotReject(phone(page).getByText("Monthly", { exact: true }).first().waitFor());
  await assert.doesNotReject(phone(page).getByText(account, { exact: true }).first().waitFor());
  await shoot("confirmation");
  if (screen) {
    // Scrolled to its end, the confirmation stops under its last row, whole above OK.
    await scrollToEnd(page, "srnNumber");
    await inSight(page, size, "accountNumber");
    await shoot("confirmation-end");
  }
  await view(page, "okButton").click();
  await waitForView(page, "nameLabel", 20000);
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));
  registered += 1;
  await listedInTheCorner(page, shoot);
}

async function countShows(page, text) {
  await page.waitForFunction((expected) => document.querySelector('#phone [data-name="totalTransactionCountLabel"]')?.textContent.trim() === expected,
    text);
}

// The SIP just approved leads the running SIPs, in its folio with its own dates, and every count
// takes it in.
async function listedInTheCorner(page, shoot) {
  const approvals = (await serverLog(walk.stack.server)).filter((request) => request.path.endsWith("/transaction/sip/approve"));
  const sent = JSON.parse(approvals.at(-1).body);
  await view(page, "systematicCornerTile").click();
  await row(page, "Systematic Investment Plan").click();
  await countShows(page, String(fixturePlans.filter((plan) => plan.status === "ACTIVE").length + registered));
  // The first row (cells lie by place, not in the page's order) is the new SIP.
  const cells = page.locator('#phone [data-type="TableViewCell"]');
  await cells.filter({ hasText: sent.sipDate }).first().waitFor();
  let first;
  for (const cell of await cells.all()) {
    const box = await cell.boundingBox();
    if (box && (!first || box.y < first.y)) first = { y: box.y, text: await cell.textContent() };
  }
  for (const text of [sent.sipDate, sent.toDate, sent.folioNumber, "Monthly", "ACTIVE", "₹ 1,000"]) assert.ok(first.text.includes(text), text);
  await shoot("corner-listed");
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await cells.filter({ has: page.locator('[data-name="titleLabe"]', { hasText: /^ALL$/ }) }).first().click();
  await view(page, "doneButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="registrationLabel"]')?.textContent.trim() === "All Registrations:");
  await countShows(page, String(fixturePlans.length + registered));
  await shoot("corner-all");
}

test("a monthly SIP paid by a one-time mandate ends on its confirmation", async () => {
  await registerMonthlySIP("sip");
});

// By e-mandate, the page's default, the mandate's rules say nothing, so they hold nothing back: the
// top-up's amounts typed and Done, the page rests where each field put it.
async function eMandateTopUpMovesNothing(name, screen) {
  const { page, shoot, size } = await openInstalments(name, screen);
  await typeInto(page, "investmentAmountTextField", "1000");
  await phone(page).getByText("Done", { exact: true }).first().click();
  for (let turn = 0; turn < 8 && (await boxOnScreen(page, view(page, "sipTopUp"))).y + 40 > size.height - 100; turn += 1)
    await wheelOver(page, "defaultEndDateButton", 120);
  await view(page, "sipTopUp").click();
  await waitForView(page, "sipAmountTextField");
  for (const [field, amount] of [["sipAmountTextField", "500"], ["sipCapAmountTextField", "20000"]]) {
    await typeInto(page, field, amount);
    await page.waitForTimeout(300);
    const typed = await boxOnScreen(page, view(page, field));
    await phone(page).getByText("Done", { exact: true }).first().click();
    await page.waitForTimeout(400);
    const rested = await boxOnScreen(page, view(page, field));
    assert.ok(Math.abs(rested.y - typed.y) <= 1, `${field} rests where it was typed (${typed.y}), not at ${rested.y}`);
    await inSight(page, size, field);
    await shoot(`e-mandate-${field}-done`);
  }
  assert.equal((await view(page, "maxAmountValidationLabel").textContent()).trim(), "", "no mandate's maximum by e-mandate");
}

test("by e-mandate a top-up amount moves nothing on either phone", async () => {
  await eMandateTopUpMovesNothing("sip-e-mandate", undefined);
  await eMandateTopUpMovesNothing("sip-e-mandate-320x568", "320x568");
});

// The page scrolled by the wheel until the named view stands clear of the header and the bar.
async function reach(page, size, name) {
  for (let turn = 0; turn < 10; turn += 1) {
    const box = await boxOnScreen(page, view(page, name));
    if (box.y >= 88 && box.y + box.height <= size.height - 100) return;
    await wheelOver(page, "scrollView", box.y < 88 ? -120 : 120);
  }
}

// The page back at its top (a page already there draws nothing new).
async function wheelToTop(page) {
  const box = await view(page, "scrollView").boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, -2000);
  await page.waitForTimeout(400);
}

async function chooseMandate(page, size, bankName) {
  await reach(page, size, "selectBankTextField");
  await view(page, "selectBankTextField").locator("input").click();
  await page.locator('#phone [data-type="PickerView"] .row').filter({ hasText: bankName }).first().click();
  await phone(page).getByText("Done", { exact: true }).last().click();
  await page.waitForFunction((name) => document.querySelector('#phone [data-name="selectBankTextField"] input')?.value === name, bankName);
}

// The first day the calendar offers, then the default end date (2040), with the page scrolled to
// its top, or as far as the default end date still shows.
async function chooseDates(page, size) {
  await wheelToTop(page);
  await view(page, "startMonthTextField").locator("input").click();
  await page.locator('#phone [data-identifier="dateRangeCollectionView"]').first().waitFor();
  await page.locator('#phone [data-identifier^="day-"]').first().click();
  await page.locator('#phone [data-type="Button"]').filter({ hasText: /^Done$/, visible: true }).last().click({ force: true });
  await fieldFilled(page, "startMonthTextField");
  await reach(page, size, "defaultEndDateButton");
  await view(page, "defaultEndDateButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="endDateTextField"] input')?.value.endsWith("2040"));
  await page.waitForTimeout(300);
}

const expiryWords = "Selected date is greater than OTM expiry date.";
// A day as the page writes it ("31-Dec-2029"), as a number that orders days.
const dayOf = (text) => {
  const [day, month, year] = text.split("-");
  return Number(year) * 10000 + ("JanFebMarAprMayJunJulAugSepOctNovDec".indexOf(month) / 3 + 1) * 100 + Number(day);
};
// A hidden line is not drawn: it says nothing.
const expiryText = (page) =>
  page.evaluate(() => document.querySelector('#phone [data-name="otmExpiryDateValidationLabel"]')?.textContent.trim() ?? "");
const reviewGrey = (page) => page.evaluate(() => document.querySelector('#phone [data-name="nextButton"]')?.classList.contains("swallows"));

// The Western mandate and the default end date past its expiry; then E-Mandate and OTM again: the
// bank and the dates go with the mode, and so do the mandate's words until it is chosen again;
// whenever they hold Review they stand whole above the bar.
async function mandateWordsThroughAModeChange(name, screen) {
  const { page, shoot, size } = await openInstalments(name, screen);
  await typeInto(page, "investmentAmountTextField", "1000");
  await phone(page).getByText("Done", { exact: true }).first().click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="otmButton"]')?.classList.contains("touchable"));
  await reach(page, size, "otmButton");
  await view(page, "otmButton").click();
  await chooseMandate(page, size, "Western Co-operative Bank");
  await chooseDates(page, size);
  assert.equal(await expiryText(page), expiryWords);
  assert.ok(await reviewGrey(page), "the words hold Review");
  await inSight(page, size, "otmExpiryDateValidationLabel");
  await shoot("expiry-words");

  await reach(page, size, "eMandateButton");
  await view(page, "eMandateButton").click();
  await reach(page, size, "otmButton");
  await view(page, "otmButton").click();
  await page.waitForTimeout(300);
  assert.equal(await expiryText(page), "", "no mandate and no dates on the page, no expiry words");
  assert.equal(await view(page, "startMonthTextField").locator("input").inputValue(), "");
  await shoot("mode-changed-back");

  await chooseDates(page, size);
  assert.equal(await expiryText(page), "", "the dates judged against no mandate");
  await chooseMandate(page, size, "Western Co-operative Bank");
  await page.waitForTimeout(300);
  assert.equal(await expiryText(page), expiryWords);
  assert.ok(await reviewGrey(page), "the words hold Review");
  await inSight(page, size, "otmExpiryDateValidationLabel");
  // Taken back and chosen again from the page's top, the end date brings them whole again.
  await reach(page, size, "defaultEndDateButton");
  await view(page, "defaultEndDateButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="endDateTextField"] input')?.value === "");
  assert.equal(await expiryText(page), "");
  await wheelToTop(page);
  await reach(page, size, "defaultEndDateButton");
  await view(page, "defaultEndDateButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="endDateTextField"] input')?.value.endsWith("2040"));
  await page.waitForTimeout(300);
  assert.equal(await expiryText(page), expiryWords);
  assert.ok(await reviewGrey(page), "the words hold Review");
  await inSight(page, size, "otmExpiryDateValidationLabel");
  await shoot("expiry-words-again");
}

test("through E-Mandate and back the mandate's words judge what the page shows on either phone", async () => {
  await mandateWordsThroughAModeChange("sip-mode-back", undefined);
  await mandateWordsThroughAModeChange("sip-mode-back-320x568", "320x568");
});

const notCovered = "You can not proceed with this bank, Please choose other bank/payment option";
const maximumText = (page) =>
  page.evaluate(() => document.querySelector('#phone [data-name="maxAmountValidationLabel"]')?.textContent.trim() ?? "");

// Review, the terms and their agreement, to the confirmation of an instalment of 1000: the body
// of the approval sent.
async function approveFromTheInstalments(page, shoot) {
  await view(page, "nextButton").click();
  await waitForView(page, "submitButton");
  await shoot("review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await waitForView(page, "srnNumber", 20000);
  await assert.doesNotReject(phone(page).getByText("₹  1000.0").first().waitFor());
  await shoot("approved");
  registered += 1;
  const approvals = (await serverLog(walk.stack.server)).filter((request) => request.path.endsWith("/transaction/sip/approve"));
  return JSON.parse(approvals.at(-1).body);
}

// The Save's tap, and the body the server took.
async function saveSip(page) {
  const saves = async () => (await serverLog(walk.stack.server)).filter((request) => request.path.endsWith("/transaction/sip/save"));
  const count = (await saves()).length;
  await view(page, "saveButton").click();
  for (let turn = 0; turn < 50 && (await saves()).length === count; turn += 1) await page.waitForTimeout(100);
  return JSON.parse((await saves()).at(-1).body);
}

// 1000 typed for Large Cap, Previous, Mid Cap, Next: the page shows 1000, and the Western mandate
// (maximum 25,000) judges that amount: it covers it. A tap on OTM, the page at its top or as far
// as OTM shows, moves nothing though "You can not proceed…" shows before a mandate is taken. The
// default end date past the mandate's expiry holds Review, in words; an end month inside
// it lets Review go, and the SIP is approved with 1000 for Mid Cap.
async function keptAmountToAnApproval(name, screen) {
  const { page, shoot, size } = await openInstalments(name, screen);
  await typeInto(page, "investmentAmountTextField", "1000");
  await phone(page).getByText("Done", { exact: true }).first().click();
  await view(page, "previousButton").click();
  await buttonTitled(page, "nextButton", "Next");
  await view(page, "listButton").click();
  await row(page, "ZORV Mid Cap Fund - Growth").click();
  await assert.doesNotReject(phone(page).getByText("ZORV Mid Cap Fund - Growth").first().waitFor());
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  assert.equal(await view(page, "investmentAmountTextField").locator("input").inputValue(), "1000");
  await assert.doesNotReject(phone(page).getByText("One Thousand Rupees Only").first().waitFor());
  await shoot("amount-kept");

  await page.waitForFunction(() => document.querySelector('#phone [data-name="otmButton"]')?.classList.contains("touchable"));
  await wheelToTop(page);
  await reach(page, size, "otmButton");
  const boxes = async () => Promise.all(["otmButton", "investmentAmountTextField"].map((name) => boxOnScreen(page, view(page, name))));
  const before = await boxes();
  await view(page, "otmButton").click();
  await page.waitForTimeout(400);
  assert.equal(await maximumText(page), notCovered, "no mandate taken yet");
  const after = await boxes();
  after.forEach((box, index) => assert.ok(Math.abs(box.y - before[index].y) <= 0.5,
    `the OTM tap moved nothing: ${JSON.stringify(before[index])} to ${JSON.stringify(box)}`));
  await shoot("otm-tapped");

  await chooseMandate(page, size, "Western Co-operative Bank");
  await page.waitForTimeout(300);
  assert.equal(await maximumText(page), "", "the mandate covers the amount the page shows");
  await chooseDates(page, size);
  assert.equal(await expiryText(page), expiryWords);
  assert.ok(await reviewGrey(page), "the words hold Review");
  await inSight(page, size, "otmExpiryDateValidationLabel");
  await shoot("past-the-expiry");

  // The default end date taken back, an end month inside the mandate's expiry.
  await reach(page, size, "defaultEndDateButton");
  await view(page, "defaultEndDateButton").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="endDateTextField"] input')?.value === "");
  await reach(page, size, "endDateTextField");
  await view(page, "endDateTextField").locator("input").click();
  await pickFirstOfferedMonth(page);
  await fieldFilled(page, "endDateTextField");
  const end = await view(page, "endDateTextField").locator("input").inputValue();
  const expires = (await view(page, "otmExpDateLabel").textContent()).trim();
  assert.ok(dayOf(end) <= dayOf(expires), `${end} lies inside the mandate's expiry, ${expires}`);
  assert.equal(await expiryText(page), "");
  assert.equal(await maximumText(page), "");
  await page.waitForFunction(() => !document.querySelector('#phone [data-name="nextButton"]')?.classList.contains("swallows"));
  await shoot("within-the-mandate");

  const sent = await approveFromTheInstalments(page, shoot);
  assert.equal(sent.schemeCode, "EQ02G");
  assert.equal(sent.installmentAmount, 1000);
  assert.equal(sent.toDate, end);
  await view(page, "okButton").click();
  await waitForView(page, "nameLabel", 20000);
}

test("an amount kept through Previous and another scheme is the amount the mandate judges, to an approval, on either phone", async () => {
  await keptAmountToAnApproval("sip-kept-amount", undefined);
  await keptAmountToAnApproval("sip-kept-amount-320x568", "320x568");
});

test("the SIP pages fit a 320 × 568 phone", async () => {
  await registerMonthlySIP("sip-320x568", "320x568");
});

// The page at its top, OTM and then Daily, each with 1000 typed and Done and no mandate taken:
// "You can not proceed with this bank…" stands, but judges nothing typed and moves nothing.
// Monthly, 1000, Done, Monthly again: the field keeps 1000 and a Save sends it; Quarterly and 150,
// refused with nothing accepted before: a Save sends no instalment.
async function typedAmountStaysAndIsSaved(name, screen) {
  const { page, shoot } = await openInstalments(name, screen);
  const amountShown = () => view(page, "investmentAmountTextField").locator("input").inputValue();
  const typeAmount = async (text) => {
    await typeInto(page, "investmentAmountTextField", text);
    await phone(page).getByText("Done", { exact: true }).first().click();
    await page.waitForTimeout(400);
  };
  await page.waitForFunction(() => document.querySelector('#phone [data-name="otmButton"]')?.classList.contains("touchable"));
  for (const mode of ["otmButton", "dailyButton"]) {
    await wheelToTop(page);
    await view(page, mode).click();
    await page.waitForTimeout(400);
    const boxes = () => Promise.all([mode, "investmentAmountTextField", "startMonthTextField"].map((each) => boxOnScreen(page, view(page, each))));
    const before = await boxes();
    await typeAmount("1000");
    assert.equal(await maximumText(page), notCovered, "no mandate taken yet");
    (await boxes()).forEach((box, index) => assert.ok(Math.abs(box.y - before[index].y) <= 0.5,
      `the amount's Done moved nothing: ${JSON.stringify(before[index])} to ${JSON.stringify(box)}`));
    await shoot(`${mode}-amount-done`);
  }

  await view(page, "monthlyButton").click();
  await typeAmount("1000");
  await view(page, "monthlyButton").click();
  await page.waitForTimeout(300);
  assert.equal(await amountShown(), "1000", "Monthly tapped again keeps the field's text");
  assert.equal((await saveSip(page)).installmentAmount, 1000);
  await shoot("monthly-again-saved");

  await view(page, "quaterButton").click();
  await typeAmount("150");
  await assert.doesNotReject(phone(page).getByText("Minimum amount should be ₹ 1500.0").first().waitFor());
  const refused = await saveSip(page);
  assert.equal(refused.frequency, "Q");
  assert.equal("installmentAmount" in refused, false, "no instalment accepted: none sent");
  await shoot("refused-saved");
}

test("an amount typed with no mandate moves nothing, and a Save sends the amount the page accepts, on either phone", async () => {
  await typedAmountStaysAndIsSaved("sip-typed-amount", undefined);
  await typedAmountStaysAndIsSaved("sip-typed-amount-320x568", "320x568");
});

// A monthly SIP of 1000 saved from its instalment page, reopened from Saved Items (Edit, Next,
// Next) in a new session: the page shows the saved 1000, Harbour Bank's mandate (maximum 100,000)
// covers it with no words, and the SIP goes through Review and the terms to its confirmation,
// approved with 1000 by the one-time mandate.
async function savedSipPaidByItsMandate(name, screen) {
  const { page, shoot, size } = await openInstalments(name, screen);
  const scheme = investor.schemes.find((entry) => entry.schemeCode.endsWith("G") && entry.enabled.includes("sip"));
  await typeInto(page, "investmentAmountTextField", "1000");
  await phone(page).getByText("Done", { exact: true }).first().click();
  assert.equal((await saveSip(page)).installmentAmount, 1000);
  await shoot("saved");

  const again = await walk.stack.startApp({ name: `${name}-reopened`, settings: pastIntroduction, screen });
  await signIn(page, again.url, investor);
  await waitForView(page, "savedItemsTile", 20000);
  await view(page, "savedItemsTile").click();
  // The newest save leads the unfinished transactions (cells are placed by position, not in
  // document order).
  const sips = page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: scheme.schemeName }).filter({ hasText: /SIP/ });
  // On a small phone the drafted folios fill the screen: the list is scrolled to the first save.
  await scrolledRow(page, scheme.schemeName);
  await assert.doesNotReject(sips.first().waitFor());
  let saved = sips.first();
  for (const each of await sips.all()) if ((await each.boundingBox()).y < (await saved.boundingBox()).y) saved = each;
  await shoot("listed");
  await saved.locator('[data-name="editButton"]').click();
  // The folio, as the flow shows it first.
  await waitForView(page, "proceedButton");
  await fieldFilled(page, "folioTextField");
  await shoot("folio");
  await view(page, "proceedButton").click();
  await buttonTitled(page, "nextButton", "Proceed");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Next");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  await page.waitForFunction(() => document.querySelector('#phone [data-name="investmentAmountTextField"] input')?.value === "1000.0");
  await shoot("reopened");

  await page.waitForFunction(() => document.querySelector('#phone [data-name="otmButton"]')?.classList.contains("touchable"));
  await reach(page, size, "otmButton");
  await view(page, "otmButton").click();
  await chooseMandate(page, size, "Harbour Bank");
  await page.waitForTimeout(300);
  assert.equal(await maximumText(page), "", "Harbour Bank's mandate covers the saved 1000");
  await chooseDates(page, size);
  assert.equal(await maximumText(page), "");
  assert.equal(await expiryText(page), "");
  await page.waitForFunction(() => !document.querySelector('#phone [data-name="nextButton"]')?.classList.contains("swallows"));
  await reach(page, size, "otmExpDateLabel");
  await shoot("paid-by-the-mandate");

  const sent = await approveFromTheInstalments(page, shoot);
  assert.equal(sent.installmentAmount, 1000);
  assert.equal(sent.bankDetailsForECS.paymentOption, "OTM");
  assert.equal(sent.bankDetailsForECS.bankName, "Harbour Bank");
  await view(page, "okButton").click();
  await waitForView(page, "nameLabel", 20000);
}

test("a SIP saved and reopened from Saved Items is paid by its mandate to an approval, on either phone", async () => {
  await savedSipPaidByItsMandate("sip-saved-reopened", undefined);
  await savedSipPaidByItsMandate("sip-saved-reopened-320x568", "320x568");
});
