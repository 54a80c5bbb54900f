// The demo investor opens the systematic corner from the home tile, pages through the running
// SIPs, filters them by status, and cancels one: the list then loads again without it. A running
// SIP is topped up through its form, review and terms to the success screen. Then the same list
// and top-up on a small phone.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  inSight, pastIntroduction, readFixture, screenshotter, scrollOver, scrollToEnd, serverLog, shown, signIn, startWalk, typeInto, view, waitForView,
} from "../support.mjs";
import { enabled } from "../planSteps.mjs";

const plans = readFixture("systematicCorner").plans;
const activeSIPs = plans.filter((plan) => plan.type === "SIP" && plan.status === "ACTIVE");
const cancelledSIPs = plans.filter((plan) => plan.type === "SIP" && plan.status === "CANCELLED");

const walk = startWalk("pw-e2e-systematic");

const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
const rows = (page) => page.locator('#phone [data-type="TableViewCell"]');
// A status row of the filter sheet (the plan rows behind it show statuses too).
const status = (page, text) => rows(page).filter({ has: page.locator('[data-name="titleLabe"]', { hasText: text }) }).first();

async function waitForText(page, name, expected) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"]`)?.textContent.trim() === value,
    [name, expected], { timeout: 15000 });
}

// The requests the server logged on `pathName`.
async function loggedRequests(server, pathName) {
  return (await serverLog(server)).filter((request) => request.path.endsWith(pathName));
}

// From the running SIPs, `plan`'s top-up: an amount and a cap amount, the review, the terms and
// the success screen; the server then holds the top-up.
async function topUp(page, shoot, plan, size = { width: 375, height: 812 }) {
  const before = (await loggedRequests(walk.stack.server, "/transaction/existing/sip/topup/approve")).length;
  await row(page, plan.sourceScheme).waitFor();
  await rows(page).filter({ hasText: plan.folioNumber }).filter({ hasText: plan.startDate }).first()
    .locator('[data-name="topUpButton"]').click();
  await waitForView(page, "sipAmountTextField");
  // The folio's first mandate is applied once the list arrives.
  await page.waitForFunction(() => document.querySelector('#phone [data-name="selectBankTextField"] input')?.value !== "");
  // A refused amount shows why and no words (the fit check fails on the two drawn over each
  // other); the words come with an amount the form takes.
  await typeInto(page, "sipAmountTextField", "50");
  await assert.doesNotReject(shown(page, "Minimum amount should be ₹ 100.0").waitFor());
  await shoot("topup-refused");
  // The words share the warning's room: while it shows they are not drawn, or have nothing to say.
  const words = view(page, "sipAmountSpellLabel");
  assert.ok(!(await words.count()) || (await words.textContent()) === "", "no words beside the warning");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.waitForFunction(() => document.querySelector('#phone [data-name="sipAmountTextField"] input')?.value === "");
  await typeInto(page, "sipAmountTextField", "500");
  await assert.doesNotReject(shown(page, "Five Hundred Rupees Only").waitFor());
  await typeInto(page, "sipCapAmountTextField", "20000");
  // The keyboard leaves the field it types into in sight, and Submit rides above its bar.
  await inSight(page, size, "sipCapAmountTextField", "submitButton");
  await shoot("topup-typing");
  const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await keyboardDone.count()) await keyboardDone.first().click();
  await enabled(page, "submitButton");
  // The form starts under the header, Submit stands at the foot, and the mandate scrolls up above
  // it. Where the page rests moved up (on a short phone the words the cap amount's typing brought
  // keep it there), a wheel brings the form's head back; where all shows, nothing moved.
  const head = await view(page, "topUpFrequencyView").boundingBox();
  if (!head || head.y < 88) await scrollOver(page, "sipCapAmountTextField", -400);
  await shoot("topup");
  await inSight(page, size, "topUpFrequencyView", "submitButton");
  await scrollToEnd(page, "scrollView");
  await shoot("topup-mandate");
  await inSight(page, size, "otmTitleLabel", "selectBankTextField", "otmExpDateLabel", "submitButton");
  await view(page, "submitButton").click();
  await waitForText(page, "folioNumberLabel", plan.folioNumber);
  await assert.doesNotReject(shown(page, "20000").waitFor());
  await shoot("topup-review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(
    shown(page, "You have successfully initiated a Systematic Investment Plan Transaction.").waitFor({ timeout: 20000 }));
  await shoot("topup-success");
  const sent = await loggedRequests(walk.stack.server, "/transaction/existing/sip/topup/approve");
  assert.equal(sent.length, before + 1);
  const body = JSON.parse(sent.at(-1).body);
  assert.equal(body.transactionId, plan.id);
  assert.equal(body.topupAmount, 500);
  assert.equal(body.topupCapAmount, 20000);
  assert.equal(body.bankDetailsForECS.paymentOption, "OTM");
}

async function openSIPs(page, url) {
  await signIn(page, url);
  await waitForView(page, "systematicCornerTile", 20000);
  await view(page, "systematicCornerTile").click();
  await row(page, "Systematic Investment Plan").waitFor();
}

test("the demo investor filters the SIPs and cancels one", async () => {
  const app = await walk.stack.startApp({ settings: pastIntroduction });
  const { page } = walk.browser;
  const shoot = screenshotter(page, "systematic");
  await openSIPs(page, app.url);
  await assert.doesNotReject(shown(page, "Flex Index").waitFor());
  await shoot("types");

  await row(page, "Systematic Investment Plan").click();
  await waitForText(page, "totalTransactionCountLabel", String(activeSIPs.length));
  await waitForText(page, "registrationLabel", "Active Registrations:");
  await assert.doesNotReject(row(page, activeSIPs[0].sourceScheme).waitFor());
  await assert.doesNotReject(shown(page, "₹ 5,000").waitFor());
  await shoot("active");

  // The status sheet: "CANCELLED" and Done shows the cancelled SIPs only.
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await shoot("filter");
  await status(page, "CANCELLED").click();
  await view(page, "doneButton").click();
  await view(page, "doneButton").waitFor({ state: "detached" });
  await waitForText(page, "registrationLabel", "Cancelled Registrations:");
  await waitForText(page, "totalTransactionCountLabel", String(cancelledSIPs.length));
  await shoot("cancelled");

  // Back to the running SIPs, and the first one cancelled from its summary.
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await status(page, "ACTIVE").click();
  await view(page, "doneButton").click();
  await waitForText(page, "registrationLabel", "Active Registrations:");
  const target = activeSIPs[1];
  await openSummary(page, target);
  await shoot("summary");
  await view(page, "confirmButton").click();
  await view(page, "confirmButton").waitFor({ state: "detached" });
  await waitForText(page, "totalTransactionCountLabel", String(activeSIPs.length - 1));
  await shoot("after-cancel");

  // Cancelled now: it is among the cancelled SIPs.
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await status(page, "CANCELLED").click();
  await view(page, "doneButton").click();
  await waitForText(page, "totalTransactionCountLabel", String(cancelledSIPs.length + 1));
});

// Opens `plan`'s cancellation summary from its row in the list shown.
async function openSummary(page, plan) {
  await row(page, plan.sourceScheme).waitFor();
  await rows(page).filter({ hasText: plan.folioNumber }).filter({ hasText: plan.startDate }).first()
    .locator('[data-name="transactButton"]').click();
  await waitForText(page, "navigationTitleLabel", "SIP Cancellation Details");
  await assert.doesNotReject(shown(page, plan.sipRegistrationNumber).waitFor());
}

// A running monthly SIP on a folio with mandates, with an end date.
const toppedUp = activeSIPs.find((plan) => plan.id === "SIP0004");

test("the demo investor tops up a running SIP", async () => {
  const app = await walk.stack.startApp({ name: "topup", settings: pastIntroduction });
  const { page } = walk.browser;
  await openSIPs(page, app.url);
  await row(page, "Systematic Investment Plan").click();
  await topUp(page, screenshotter(page, "systematic-topup"), toppedUp);
});

test("the plan list and a cancellation summary on a small phone", async () => {
  const app = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  const { page } = walk.browser;
  const size = { width: 320, height: 568 };
  const shoot = screenshotter(page, "systematic-small");
  await openSIPs(page, app.url);
  await row(page, "Systematic Investment Plan").click();
  await waitForText(page, "registrationLabel", "Active Registrations:");
  const target = activeSIPs[0];
  await openSummary(page, target);
  // The summary's last row scrolls up clear of Cancel and Confirm.
  await scrollToEnd(page, "tableView");
  // The lowest row drawn (the table reuses its cells, so the last in the page's order may lie above).
  const cells = view(page, "tableView").locator('[data-type="TableViewCell"]');
  const tops = await Promise.all((await cells.all()).map(async (cell) => (await cell.boundingBox())?.y ?? -1));
  const lastRow = cells.nth(tops.indexOf(Math.max(...tops)));
  await shoot("summary-end");
  await inSight(page, size, lastRow, "cancelButton", "confirmButton");
  await view(page, "cancelButton").click();
  await view(page, "confirmButton").waitFor({ state: "detached" });
  await page.waitForTimeout(400); // the pop's slide
  await view(page, "backButton").click();

  await row(page, "Systematic Transfer Plan").click();
  await waitForText(page, "registrationLabel", "Active Registrations:");
  await assert.doesNotReject(shown(page, "Cancel").waitFor());
  await shoot("stp");
  // A plan's cancellation summary, every row above its Cancel and Confirm (left unconfirmed).
  await page.locator('#phone [data-name="transactButton"]').first().click();
  await waitForView(page, "confirmButton");
  await shoot("summary");
});

test("the top-up on a small phone", async () => {
  const app = await walk.stack.startApp({ name: "small-topup", settings: pastIntroduction, screen: "320x568" });
  const { page } = walk.browser;
  await openSIPs(page, app.url);
  await row(page, "Systematic Investment Plan").click();
  await topUp(page, screenshotter(page, "systematic-small-topup"), toppedUp, { width: 320, height: 568 });
});
