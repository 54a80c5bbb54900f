// The demo investor registers a DTP: from the floating button through the distributor, source
// and target pages into an open-ended dividend scheme, the review and the terms, to the success
// screen. And cancels one on its review, opened from the transactions tab, on both phones.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  checkFit, floatingButtonShown, pastIntroduction, readFixture, screenshotter, signIn, startWalk, view, waitForFloatingButton,
  waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-dtp", { app: { settings: pastIntroduction } });

const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]').first();
const phone = (page) => page.locator("#phone");
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
const pickerRows = (page) => page.locator('#phone [data-type="PickerView"] .row');

async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

async function enabled(page, name) {
  await page.waitForFunction((button) => {
    const element = document.querySelector(`#phone [data-name="${button}"]`);
    return element && !element.querySelector("button:disabled") && getComputedStyle(element).opacity === "1";
  }, name);
}

// From the floating button through the distributor, source and target pages to the review.
async function dtpUpToTheReview(page, shoot) {
  const folio = investor.folios[1];
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ02D");
  const target = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01D");
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Dividend Transfer Plan").click();

  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await shoot("distributor");
  await view(page, "nextButton").click();

  await waitForView(page, "folioTextField");
  await view(page, "folioTextField").locator("input").click();
  await pickerRows(page).first().waitFor();
  await pickerRows(page).filter({ hasText: folio.folioNumber }).first().click();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await view(page, "listButton").click();
  await row(page, source.schemeName).click();
  await assert.doesNotReject(phone(page).getByText(source.schemeName).first().waitFor());
  await enabled(page, "nextButton");
  await shoot("source");
  await view(page, "nextButton").click();

  await buttonTitled(page, "nextButton", "Review");
  // The target page's list button ("▾"), not the source page's still sliding away.
  await page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first().click();
  await row(page, target.schemeName).click();
  await assert.doesNotReject(phone(page).getByText(target.schemeName).first().waitFor());
  await enabled(page, "nextButton");
  await assert.doesNotReject(phone(page).getByText("Dividend Option").first().waitFor());
  await shoot("target");
  await view(page, "nextButton").click();

  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText("Re-Invest").first().waitFor());
  await shoot("review");
}

test("a DTP into an open-ended dividend scheme is registered from the floating button", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "dtp");
  await signIn(page, walk.app.url, investor);
  await waitForView(page, "nameLabel", 20000);
  await dtpUpToTheReview(page, shoot);
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();

  await assert.doesNotReject(
    phone(page).getByText("You have successfully initiated a Dividend Transfer Plan Transaction.").first().waitFor({ timeout: 20000 }));
  await shoot("success");
});

// Cancel → YES on the review leaves the flow for the tab it was opened from, not for Home.
for (const screen of ["375x812", "320x568"]) {
  test(`a DTP cancelled on its review is back on the transactions tab (${screen})`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `cancel-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `dtp-cancel-${screen}`);
    await signIn(page, app.url, investor);
    await waitForView(page, "nameLabel", 20000);
    await view(page, "tabBarItem2").click();
    await waitForView(page, "filterButton");
    await waitForFloatingButton(page);
    await dtpUpToTheReview(page, shoot);

    await view(page, "cancelButton").click();
    await page.locator('#phone [data-name="alertAction"][data-identifier="YES"]').click();
    await page.locator('#phone [data-name="submitButton"]').waitFor({ state: "detached" });
    await waitForView(page, "filterButton");
    await waitForView(page, "tabBarItem2");
    await waitForFloatingButton(page);
    assert.ok(!(await view(page, "myFoliosTile").isVisible()), "not the home tab");
    assert.ok(await floatingButtonShown(page), "the floating button is back");
    await shoot("transactions");
    await checkFit(page, "dtp-cancelled");
  });
}
