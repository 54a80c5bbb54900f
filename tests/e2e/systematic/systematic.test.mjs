// The demo investor opens the systematic corner from the home tile, pages through the running
// SIPs, filters them by status, and cancels one: the list then loads again without it. Then the
// same list on a small phone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  openBrowser, pastIntroduction, readFixture, screenshotter, shown, signIn, startStack, view, waitForView,
} from "../support.mjs";

const plans = readFixture("systematicCorner").plans;
const activeSIPs = plans.filter((plan) => plan.type === "SIP" && plan.status === "ACTIVE");
const cancelledSIPs = plans.filter((plan) => plan.type === "SIP" && plan.status === "CANCELLED");

let stack;
let browser;

before(async () => {
  stack = await startStack("pw-e2e-systematic");
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (stack) await stack.stop();
});

const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
const rows = (page) => page.locator('#phone [data-type="TableViewCell"]');
// A status row of the filter sheet (the plan rows behind it show statuses too).
const status = (page, text) => rows(page).filter({ has: page.locator('[data-name="titleLabe"]', { hasText: text }) }).first();

async function waitForText(page, name, expected) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"]`)?.textContent.trim() === value,
    [name, expected], { timeout: 15000 });
}

async function openSIPs(page, url) {
  await signIn(page, url);
  await waitForView(page, "systematicCornerTile", 20000);
  await view(page, "systematicCornerTile").click();
  await row(page, "Systematic Investment Plan").waitFor();
}

test("the demo investor filters the SIPs and cancels one", async () => {
  const app = await stack.startApp({ settings: pastIntroduction });
  const { page } = browser;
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
  await row(page, target.sourceScheme).waitFor();
  await rows(page).filter({ hasText: target.folioNumber }).filter({ hasText: target.startDate }).first()
    .locator('[data-name="transactButton"]').click();
  await waitForText(page, "navigationTitleLabel", "SIP Cancellation Details");
  await assert.doesNotReject(shown(page, target.sipRegistrationNumber).waitFor());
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

test("the plan list on a small phone", async () => {
  const app = await stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  const { page } = browser;
  const shoot = screenshotter(page, "systematic-small");
  await openSIPs(page, app.url);
  await row(page, "Systematic Transfer Plan").click();
  await waitForText(page, "registrationLabel", "Active Registrations:");
  await assert.doesNotReject(shown(page, "Cancel").waitFor());
  await shoot("stp");
});
