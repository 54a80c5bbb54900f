// The demo investor changes a liquid holding's dividend option from its Transact button, then
// requests a rollover from the floating button and finds it in the folio's rollover history.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, inSight, pastIntroduction, readFixture, screenshotter, scrollToEnd, scrolledRow, shown, signIn, startWalk, typeInto, view, waitForView,
} from "../support.mjs";

const fixture = readFixture("dividendRollover");

const walk = startWalk("pw-e2e-dividend-rollover", { app: { settings: pastIntroduction } });

const phone = (page) => page.locator("#phone");
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
const pickerRows = (page) => page.locator('#phone [data-type="PickerView"] .row');
const alertAction = (page, title) => page.locator(`#phone [data-name="alertAction"][data-identifier="${title}"]`);

async function fieldValue(page, name, expected) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"] input`)?.value === value,
    [name, expected], { timeout: 15000 });
}

test("a dividend option changed from a holding, and a rollover requested and listed", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "dividendRollover");
  const rollover = fixture.rolloverSchemes[0];
  await signIn(page, walk.app.url);
  await waitForView(page, "myFoliosTile", 20000);

  // A liquid dividend holding of the first folio: its Transact button offers the change.
  await view(page, "myFoliosTile").click();
  await row(page, "1029384756").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="totalTransactionsLabel"]')?.textContent.trim() === "32",
    null, { timeout: 15000 });
  await view(page, "filterButton").click();
  await row(page, "LIQUID").click();
  await view(page, "applyButton").click();
  await view(page, "applyButton").waitFor({ state: "detached" });
  await (await scrolledRow(page, "ZORV Liquid Fund - Dividend")).locator('[data-name="transactButton"]').click();
  await waitForView(page, "dismissButton");
  await row(page, "Change Dividend Option").click();

  // The holding's folio at once, then its scheme chosen without a tap; it reinvests today.
  await waitForView(page, "folioTextField");
  await fieldValue(page, "folioTextField", "1029384756");
  await fieldValue(page, "schemeTextField", "ZORV Liquid Fund - Dividend");
  await assert.doesNotReject(phone(page).getByText("Re-Invest)").first().waitFor());
  await shoot("change-dividend");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(shown(page, "Do you want to change the Dividend Options?").waitFor());
  await alertAction(page, "Confirm").click();
  await assert.doesNotReject(shown(page, "Your request for change in dividend options has been received successfully.").waitFor());
  await shoot("change-dividend-done");
  await alertAction(page, "OK").click();
  await waitForView(page, "dismissButton");
  await view(page, "dismissButton").click();
  await view(page, "dismissButton").waitFor({ state: "detached" });

  // Home, then a rollover from the floating button.
  await view(page, "backButton").click();
  await waitForView(page, "folioListTableView");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");
  await page.locator('#phone [data-identifier="floatingActionButton"]').first().click();
  await waitForView(page, "dismissButton");
  await row(page, "Roll Over").click();
  await row(page, rollover.schemeName).waitFor();
  await shoot("rollover-schemes");
  await row(page, rollover.schemeName).click();

  await waitForView(page, "valueTextField");
  await view(page, "folioTextField").locator("input").click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await fieldValue(page, "folioTextField", "1029384756");
  await assert.doesNotReject(shown(page, "₹ 100000.0").waitFor());
  await typeInto(page, "valueTextField", "2500");
  await assert.doesNotReject(phone(page).getByText("Two Thousand Five Hundred Rupees Only").first().waitFor());
  await shoot("rollover-value");
  await view(page, "submitButton").click();
  await assert.doesNotReject(phone(page).getByText("You have successfully initiated a Roll Over Transaction.").first().waitFor());
  await shoot("rollover-done");

  // Back on the rollover screen, the folio's history lists the new request.
  await view(page, "homeButton").click();
  await waitForView(page, "holdingsTile");
  await page.locator('#phone [data-identifier="floatingActionButton"]').first().click();
  await row(page, "Roll Over").click();
  await waitForView(page, "historyButton");
  await view(page, "historyButton").click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await assert.doesNotReject(row(page, "2500").waitFor());
  await assert.doesNotReject(row(page, "RO26092115").waitFor()); // a cancelled one
  await shoot("rollover-history");
});

// Every named view of the shown screen lies on a 320 × 568 phone.
async function assertOnScreen(page, names) {
  for (const name of names) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box, `${name} is shown`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 320.5 && box.y + box.height <= 568.5,
      `${name} lies on the screen: ${JSON.stringify(box)}`);
  }
}

test("both screens and the value page fit a 320 × 568 phone", async () => {
  const { page } = walk.browser;
  const small = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  const shoot = screenshotter(page, "dividendRollover-320x568");
  await signIn(page, small.url);
  await waitForView(page, "myFoliosTile", 20000);

  await page.locator('#phone [data-identifier="floatingActionButton"]').first().click();
  await waitForView(page, "dismissButton");
  // The chooser's lower rows lie below a short phone's fold until it scrolls.
  await (await scrolledRow(page, "Change Dividend Option")).click();
  await waitForView(page, "schemeTextField");
  await fieldValue(page, "folioTextField", "1029384756");
  // Before a scheme is chosen its lines take no room: the options follow the scheme field's
  // warning room (39 points).
  const field = await boxOnScreen(page, view(page, "schemeTextField"));
  const caption = await boxOnScreen(page, view(page, "optionCaption"));
  assert.ok(caption.y - (field.y + field.height) <= 40, `no band under the scheme field: ${JSON.stringify({ field, caption })}`);
  await shoot("change-dividend-no-scheme");
  await view(page, "schemeTextField").locator("input").click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await assert.doesNotReject(phone(page).getByText("(Currently Chosen dividend option: ").first().waitFor());
  await assertOnScreen(page, ["folioTextField", "schemeTextField", "schemeNameLabel", "reinvestButton", "payoutButton", "submitButton"]);
  await shoot("change-dividend");
  await view(page, "backButton").click();

  await waitForView(page, "dismissButton");
  await (await scrolledRow(page, "Roll Over")).click();
  await (await scrolledRow(page, fixture.rolloverSchemes[1].schemeName)).click();
  await waitForView(page, "valueTextField");
  await view(page, "folioTextField").locator("input").click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await view(page, "allUnits").click();
  await fieldValue(page, "valueTextField", "5011.8");
  await assertOnScreen(page, ["schemeNameLabel", "folioTextField", "availableUnitsLabel", "amountButton", "allUnits", "unitButton",
    "valueTextField", "submitButton"]);
  await shoot("rollover-value");
  // An amount past what the folio holds: its warning takes room, and Submit is still in reach.
  await view(page, "amountButton").click();
  await typeInto(page, "valueTextField", "99999999");
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await assert.doesNotReject(view(page, "valueTextField").getByText(/should|exceed|greater|less/i).first().waitFor());
  await scrollToEnd(page, "scrollView");
  await inSight(page, { width: 320, height: 568 }, "submitButton");
  await shoot("rollover-value-warning");
  await view(page, "backButton").click();
  await view(page, "historyButton").click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await assert.doesNotReject(row(page, "RO26092115").waitFor());
  await shoot("rollover-history");
});
