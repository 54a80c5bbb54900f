// The demo investor registers a monthly STP: from the floating button through the distributor,
// source and target pages, the transfer option with its month pickers, the review and the terms,
// to the success screen.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  inSight, pastIntroduction, readFixture, screenshotter, scrollOver, scrollToEnd, signIn, startWalk, typeInto, view, waitForView,
} from "../support.mjs";
import {
  buttonTitled, done, enabled, floatingButton, next, phone, pickerRows, pickFirstOfferedMonth, pickRow, row,
} from "../planSteps.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-stp");

// The whole walk on a phone of `screen` size (the default one when none), shots named `name`.
async function registerMonthlySTP(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  const [width, height] = (screen || "375x812").split("x").map(Number);
  const size = { width, height };
  const held = investor.folios[0];
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01G");
  const target = investor.schemes.find((scheme) => scheme.schemeCode === "EQ02G");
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
  await view(page, "selfDeclerationButton").click();
  await waitForView(page, "selfDeclerationLabel");
  await scrollToEnd(page, "scrollView");
  await inSight(page, size, "euinButton", "selfDeclerationButton", "selfDeclerationCheckButton", "selfDeclerationLabel");
  await shoot("distributor-euin");
  await scrollOver(page, "scrollView", -600).catch(() => {});
  await view(page, "distributorNoButton").click();
  await shoot("distributor");
  await next(page);

  await waitForView(page, "folioTextField");
  await pickRow(page, "folioTextField", held.folioNumber);
  await view(page, "listButton").click();
  await row(page, source.schemeName).click();
  await assert.doesNotReject(phone(page).getByText(source.schemeName).first().waitFor());
  await enabled(page, "nextButton");
  await shoot("source");
  await next(page);

  await buttonTitled(page, "nextButton", "Next");
  // The target page's list button ("▾"), not the source page's still sliding away.
  await page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first().click();
  await row(page, target.schemeName).click();
  await assert.doesNotReject(phone(page).getByText(target.schemeName).first().waitFor());
  await enabled(page, "nextButton");
  await shoot("target");
  await next(page);

  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "selectFrequencyTextField");
  await pickRow(page, "selectFrequencyTextField", "Monthly");
  await pickRow(page, "selectDayTextField", "10");
  await view(page, "startDateTextField").locator("input").click();
  await pickFirstOfferedMonth(page);
  await page.waitForFunction(() => /^10-/.test(document.querySelector('#phone [data-name="startDateTextField"] input')?.value ?? ""));
  await view(page, "endDateTextField").locator("input").click();
  await pickFirstOfferedMonth(page);
  await page.waitForFunction(() => /^10-/.test(document.querySelector('#phone [data-name="endDateTextField"] input')?.value ?? ""));
  await typeInto(page, "stpAmountTextField", "5000");
  await assert.doesNotReject(phone(page).getByText("Five Thousand Rupees Only").first().waitFor());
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
}

test("a monthly STP is registered from the floating button", async () => {
  await registerMonthlySTP("stp");
});

test("the STP pages fit a 320 × 568 phone", async () => {
  await registerMonthlySTP("stp-320x568", "320x568");
});
