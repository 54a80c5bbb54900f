// The demo investor registers a monthly SWP: from the floating button through the withdrawal
// scheme, the withdrawal option with its month pickers and the payout bank, the review and the
// terms, to the success screen and back home; on the way, Previous and Next keep the withdrawal option.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  homeTabShown, inSight, pastIntroduction, payoutBanks, readFixture, screenshotter, serverLog, signIn, startWalk, typeInto, view, waitForView,
} from "../support.mjs";
import {
  buttonTitled, closeKeyboard, dayAndMonths, dayWheelInSight, done, enabled, floatingButton, next, phone, pickerRows, pickRow, row, sourcePage,
} from "../planSteps.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-swp");

// The whole walk on a phone of `screen` size (the default one when none), shots named `name`.
async function registerMonthlySWP(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  const [width, height] = (screen || "375x812").split("x").map(Number);
  const size = { width, height };
  const held = investor.folios[0];
  const source = investor.schemes.find((scheme) => scheme.schemeCode === "EQ01G");
  const bank = payoutBanks(held.folioNumber)[0];
  await signIn(page, app.url, investor);
  await waitForView(page, "nameLabel", 20000);

  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Systematic Withdrawal Advantage Plan").click();

  await buttonTitled(page, "nextButton", "Proceed");
  await assert.doesNotReject(phone(page).getByText("Make SWP").first().waitFor());
  await sourcePage(page, shoot, held.folioNumber, source);

  await buttonTitled(page, "nextButton", "Next");
  await waitForView(page, "selectFrequencyTextField");
  await pickRow(page, "selectFrequencyTextField", "Monthly");
  await dayWheelInSight(page, size, shoot);
  await dayAndMonths(page);
  await typeInto(page, "stpAmountTextField", "1050");
  await assert.doesNotReject(phone(page).getByText("Amount should be multiple of 100.0").first().waitFor());
  for (let i = 0; i < 4; i += 1) await page.keyboard.press("Backspace");
  await page.keyboard.type("1100", { delay: 30 });
  await assert.doesNotReject(phone(page).getByText("One Thousand One Hundred Rupees Only").first().waitFor());
  await inSight(page, size, "stpAmountTextField", "amountSpellLabel", "saveButton", "nextButton"); // above the keyboard
  // The amount's floating caption keeps clear of the heading above the field.
  await inSight(page, size, "investmentLabelOption", "stpAmountTextField");
  // The ₹ sign keeps its own size, centred on the amount's line.
  const sign = await view(page, "rupeeIconImgaeView").boundingBox();
  const amount = await view(page, "stpAmountTextField").boundingBox();
  assert.ok(Math.abs(sign.width - 16) < 1 && Math.abs(sign.height - 16) < 1, `the sign is ${sign.width} × ${sign.height}`);
  assert.ok(Math.abs(sign.y + sign.height / 2 - (amount.y + amount.height / 2)) < 1, "the sign sits on the amount's line");
  await shoot("transfer");

  // Previous and Next again with the same scheme: its limits are asked for again and leave the
  // plan as it was, End Date too, so Next stays enabled.
  const field = (name) => view(page, name).locator("input");
  const chosen = { start: await field("startDateTextField").inputValue(), end: await field("endDateTextField").inputValue() };
  assert.match(chosen.end, /^10-/);
  const limitsAsked = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/schemeValidation/swp")).length;
  const asked = await limitsAsked();
  await closeKeyboard(page);
  await view(page, "previousButton").click();
  await buttonTitled(page, "nextButton", "Proceed");
  await phone(page).getByText(source.schemeName).first().waitFor();
  await next(page);
  await buttonTitled(page, "nextButton", "Next");
  for (let turn = 0; turn < 50 && (await limitsAsked()) === asked; turn += 1) await page.waitForTimeout(100);
  assert.equal(await limitsAsked(), asked + 1, "the limits are asked for again");
  await page.waitForFunction(() => !document.querySelector('#phone [data-identifier="progressHUD"]'), null, { timeout: 5000 });
  await page.waitForTimeout(500); // the reply taken and drawn
  assert.equal(await field("startDateTextField").inputValue(), chosen.start);
  assert.equal(await field("endDateTextField").inputValue(), chosen.end, "End Date kept");
  assert.equal(await field("stpAmountTextField").inputValue(), "1100");
  await enabled(page, "nextButton");
  await inSight(page, size, "endDateTextField", "nextButton");
  await shoot("transfer-again");
  await next(page);

  // The folio's payout banks open in the picker.
  await buttonTitled(page, "nextButton", "Review");
  await pickerRows(page).first().waitFor();
  await pickerRows(page).first().click();
  await done(page).click();
  await assert.doesNotReject(phone(page).getByText(bank.bankAcNo).first().waitFor());
  await shoot("bank");
  await next(page);

  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText("₹  1100.0").first().waitFor());
  await assert.doesNotReject(phone(page).getByText(bank.bankName).first().waitFor());
  await shoot("review");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();

  await assert.doesNotReject(
    phone(page).getByText("You have successfully initiated a Systematic Withdrawal Advantage Plan Transaction.").first()
      .waitFor({ timeout: 20000 }));
  await shoot("success");

  // Home leaves the flow opened from the floating button for the home tab with its bar and button.
  await view(page, "homeButton").click();
  await homeTabShown(page);
  await shoot("home");
}

test("a monthly SWP is registered from the floating button", async () => {
  await registerMonthlySWP("swp");
});

test("the SWP pages fit a 320 × 568 phone", async () => {
  await registerMonthlySWP("swp-320x568", "320x568");
});
