// The demo investor registers a DTP: from the floating button through the distributor, source
// and target pages into an open-ended dividend scheme, the review and the terms, to the success
// screen.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  pastIntroduction, readFixture, screenshotter, signIn, startWalk, view, waitForView,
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

test("a DTP into an open-ended dividend scheme is registered from the floating button", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "dtp");
  const folio = investor.folios[1];
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ02D");
  const target = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01D");
  await signIn(page, walk.app.url, investor);
  await waitForView(page, "nameLabel", 20000);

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
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();

  await assert.doesNotReject(
    phone(page).getByText("You have successfully initiated a Dividend Transfer Plan Transaction.").first().waitFor({ timeout: 20000 }));
  await shoot("success");
});
