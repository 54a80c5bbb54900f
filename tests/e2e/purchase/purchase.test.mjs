// The demo investor buys a scheme by net banking: from the floating button through the folio,
// the distributor and scheme pages (the scheme found by name in the list's search bar), the
// review and the terms (looking in on the one-time mandate's page on the way), to the gateway's
// Pay and home; on the tall phone and again on the small one, where every step must fit the screen.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clickInText, doubleClick, inSight, pastIntroduction, payoutBanks, readFixture, screenFits, screenshotter, scrollOver, scrollToEnd,
  serverLog, signIn, startWalk, typeInto, view, waitForEnabled, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-purchase", { app: { settings: pastIntroduction } });

const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]').first();
const phone = (page) => page.locator("#phone");
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();

async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

// The named views lie wholly on a screen of `size`: nothing cut off at the sides or the foot.
async function onScreen(page, size, ...names) {
  for (const name of names) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box, `${name} is drawn`);
    assert.ok(box.x >= 0 && box.x + box.width <= size.width + 0.5, `${name} fits across: ${JSON.stringify(box)}`);
    assert.ok(box.y >= 0 && box.y + box.height <= size.height + 0.5, `${name} fits down: ${JSON.stringify(box)}`);
  }
}

// A transfer's page keeps no room for the keyboard under its content: scrolled to its end, its
// last field, typed into, stands clear of the keyboard's bar all the same; with the keyboard put
// away, the page scrolled to its end stops just under Proceed, with no blank band below it.
async function transferEnds(page, size, shoot, [lastField, text], step) {
  await scrollToEnd(page, "scrollView");
  await typeInto(page, lastField, text);
  await inSight(page, size, lastField);
  await shoot(`${step}-last-field`);
  // The fit check steps through the page, and a drag puts the keyboard away.
  const done = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await done.count()) await done.first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  await scrollToEnd(page, "scrollView");
  await shoot(`${step}-end`);
  await inSight(page, size, "proceedButton");
  const proceed = await boxOnScreen(page, view(page, "proceedButton"));
  assert.ok(size.height - (proceed.y + proceed.height) <= 40, `${step}: the page ends under Proceed: ${JSON.stringify(proceed)}`);
}

// The scheme list opens with its search bar in use; each key filters the rows by name, and the
// search key puts the keyboard away.
async function searchForScheme(page, schemeName) {
  const other = "ZORV Mid Cap Fund - Growth";
  const search = view(page, "searchBar").locator("input");
  await search.waitFor();
  await page.waitForFunction(() => document.activeElement?.closest('#phone [data-name="searchBar"]'));
  await row(page, other).waitFor();
  await page.keyboard.type("mid cap", { delay: 30 });
  await row(page, schemeName).waitFor({ state: "detached" });
  assert.ok(await row(page, other).isVisible());
  // Select all and delete: the whole list is back.
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Backspace");
  await row(page, schemeName).waitFor();
  await page.keyboard.type("large caps", { delay: 30 });
  await row(page, schemeName).waitFor({ state: "detached" });
  await page.keyboard.press("Backspace");
  await row(page, schemeName).waitFor();
  await row(page, other).waitFor({ state: "detached" });
  assert.equal(await search.inputValue(), "large cap");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.activeElement?.closest('#phone [data-name="searchBar"]'));
}

// The mouse wheel over the wheel's column, `dy` points down.
async function turnWheel(page, dy) {
  await page.locator('#phone [data-type="PickerView"] .component').first().hover();
  await page.mouse.wheel(0, dy);
}

// A mouse drag over the wheel's column from the row at its band, `rows` rows up (a negative count
// down), let go there.
async function dragWheel(page, rows) {
  const band = await page.locator("#phone .picker .row.selected").boundingBox();
  const [x, y] = [band.x + band.width / 2, band.y + band.height / 2];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y - rows * band.height, { steps: 12 });
  await page.mouse.up();
}

// Signed in, "+" → Purchase: the first active folio is chosen as the list arrives.
async function openPurchase(page, url) {
  await signIn(page, url, investor);
  await waitForView(page, "nameLabel", 20000);
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await row(page, "Purchase").click();
  await waitForView(page, "folioTextField");
  await page.waitForFunction(() => document.querySelector('#phone [data-name="folioTextField"] input')?.value.length > 0);
}

async function buyByNetBanking(page, url, shoot, size) {
  const scheme = investor.schemes.find((entry) => entry.schemeType === "EQUITY");
  await openPurchase(page, url);
  await shoot("folio");
  await onScreen(page, size, "folioTextField", "proceedButton", "newFolioButton", "minorButton", "homeButton");
  await view(page, "proceedButton").click();

  await buttonTitled(page, "nextButton", "Proceed");
  // The folio's previous distributor fills the page; this purchase goes direct.
  await waitForView(page, "arnTextField");
  // The ARN typed again and the sub-broker's code straight after it: the code keeps every key and
  // stays in sight while the ARN's EUINs come back, the EUIN wheel staying shut.
  await phone(page).getByText("Distributor Name: Horizon Wealth Advisors").first().waitFor();
  await view(page, "arnTextField").locator("input").click();
  await page.keyboard.press("Control+A");
  await page.keyboard.type("12345", { delay: 20 });
  await view(page, "subBrokerCodeTxtField").locator("input").click();
  await page.keyboard.type("SB01", { delay: 30 });
  await page.waitForTimeout(800);
  assert.equal(await view(page, "subBrokerCodeTxtField").locator("input").inputValue(), "SB01");
  assert.ok(await page.evaluate(() => !!document.activeElement?.closest('#phone [data-name="subBrokerCodeTxtField"]')),
    "the sub-broker's code keeps the editing");
  await inSight(page, size, "subBrokerCodeTxtField");
  await shoot("distributor-sub-broker");
  await view(page, "distributorNoButton").click();
  await shoot("distributor");
  await onScreen(page, size, "distributorNoButton", "saveButton", "nextButton", "homeButton");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  await view(page, "listButton").click();
  await searchForScheme(page, scheme.schemeName);
  await shoot("search");
  await row(page, scheme.schemeName).click();
  await waitForView(page, "amountTextField");
  // Typed briskly, a figure selected whole and deleted, then the amount: every key lands.
  const amount = view(page, "amountTextField").locator("input");
  await amount.click();
  await page.keyboard.type("999", { delay: 20 });
  await page.waitForFunction(() => document.querySelector('#phone [data-name="amountTextField"] input')?.value === "999");
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Backspace");
  const amountShows = (text) => page.waitForFunction((held) => document.querySelector('#phone [data-name="amountTextField"] input')?.value === held, text);
  await page.keyboard.type("2000", { delay: 20 });
  await amountShows("2000");
  // A figure put in front, the keyboard put away, the field tapped again: editing begins again at
  // the end, whatever caret the last editing left.
  await clickInText(page, amount, 0);
  await page.keyboard.type("1", { delay: 20 });
  await amountShows("12000");
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  await amount.click();
  await page.keyboard.type(".5", { delay: 20 });
  await amountShows("12000.5");
  await shoot("scheme");
  await onScreen(page, size, "amountTextField", "listButton", "schemeNameLabel");
  // The bar stands over the keyboard while the amount is typed.
  await onScreen(page, size, "nextButton", "previousButton", "saveButton");
  const bar = await boxOnScreen(page, view(page, "nextButton"));
  assert.ok(bar.y + bar.height <= size.height - 44, `Next clears the keyboard: ${JSON.stringify(bar)}`);
  // Another scheme empties the amount, and Review waits for one typed for it; back to the first
  // scheme, the amount typed for the other is gone too.
  const reviewHeld = () => page.waitForFunction(() => document.querySelector('#phone [data-name="nextButton"]')?.classList.contains("swallows"));
  for (const [name, search, typed] of [["ZORV Mid Cap Fund - Growth", "mid cap", "7000"], [scheme.schemeName, "large cap", "12000.5"]]) {
    await view(page, "listButton").click();
    await page.waitForFunction(() => document.activeElement?.closest('#phone [data-name="searchBar"]'));
    await page.keyboard.type(search, { delay: 30 });
    await row(page, name).click();
    await phone(page).getByText(name).first().waitFor();
    await amountShows("");
    await reviewHeld();
    await shoot(`scheme-emptied-${search.replace(" ", "-")}`);
    await amount.click();
    await page.keyboard.type(typed, { delay: 20 });
    await amountShows(typed);
    await waitForEnabled(page, "nextButton");
  }
  await view(page, "nextButton").click();

  // Inside the NAV window the notice comes first.
  await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
  if (await view(page, "okButton").isVisible()) {
    // The notice's card is as tall as its lines: OK follows them closely.
    const [notice, ok] = [await boxOnScreen(page, view(page, "nonLiquidNoticeLabel")), await boxOnScreen(page, view(page, "okButton"))];
    assert.ok(ok.y - (notice.y + notice.height) <= 40, `OK follows the notice: ${JSON.stringify({ notice, ok })}`);
    await inSight(page, size, "nonLiquidNoticeLabel", "okButton");
    await shoot("nav-notice");
    await view(page, "okButton").click();
  }
  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText(scheme.schemeName).first().waitFor());
  await shoot("review");
  await onScreen(page, size, "submitButton", "saveButton", "cancelButton");
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await shoot("terms");
  await onScreen(page, size, "agreeButton", "closeButton");
  // A double click on Agree: the second click comes while the chooser comes in under it, and is
  // ignored, as a phone ignores touches then.
  await doubleClick(page, view(page, "agreeButton"));
  await row(page, "Netbanking").waitFor();
  await page.waitForTimeout(500);
  const shown = await (await fetch(new URL("/api/screen", url))).json();
  assert.equal(shown.visibleController, "PaymentModeViewController", "the double click on Agree leaves the chooser shown");
  await assert.doesNotReject(phone(page).getByText("₹  12000.5").first().waitFor());
  await shoot("chooser");
  // Each mode's row whole on the phone, its arrow in its slot.
  const modes = ["Netbanking", "NEFT/RTGS", "ZORV Fund Transfer", "OTM"];
  await inSight(page, size, "amountLabel", "backButton", "cancelButton", ...modes.map((mode) => row(page, mode)));
  for (const mode of modes) {
    const arrow = await row(page, mode).locator('[data-name="arrowImageView"] .image.glyph > svg').boundingBox();
    const slot = await row(page, mode).boundingBox();
    assert.ok(arrow && arrow.x >= slot.x && arrow.x + arrow.width <= slot.x + slot.width, `${mode}: its arrow sits in the row`);
  }
  // OTM: the chosen mandate's number shows whole, on two lines where one does not hold it.
  await row(page, "OTM").click();
  await waitForView(page, "bankTextField");
  await view(page, "bankTextField").locator("input").click();
  await page.locator('#phone [data-type="PickerView"] .row').filter({ hasText: "Western Co-operative Bank" }).first().click();
  await page.locator("#phone").getByText("Done", { exact: true }).first().click();
  await phone(page).getByText("WCBK7000000067890", { exact: true }).first().waitFor();
  await screenFits(page, size, "maxAmountLabel", "umrnNoLabel", "expiryDateLabel");
  await shoot("otm");
  await view(page, "backButton").click();
  await row(page, "NEFT/RTGS").waitFor();

  // NEFT/RTGS: a field's warning keeps clear of the next field's caption.
  await row(page, "NEFT/RTGS").click();
  await waitForView(page, "accountNumberField");
  await typeInto(page, "accountNumberField", "123456789");
  await typeInto(page, "verifyAccNoField", "123456780");
  // The IFSC rule's two lines come up with their field, above the keyboard's bar.
  await typeInto(page, "ifscCodeField", "hdfc12");
  const ifscRule = phone(page).getByText("Please enter 11 alphanumeric characters, Fifth character must be 0(zero).", { exact: true });
  await inSight(page, size, "ifscCodeField", ifscRule.first());
  await shoot("neft-ifsc");
  // UTR Number, under the keyboard's bar on the small phone, is scrolled into sight as a person
  // would, then tapped; its keys land in it.
  const utr = await boxOnScreen(page, view(page, "utrNoField"));
  if (utr.y + utr.height > size.height - 44) await scrollOver(page, "ifscCodeField", utr.y + utr.height - (size.height - 44) + 20);
  await inSight(page, size, "utrNoField");
  await typeInto(page, "utrNoField", "12");
  await inSight(page, size, "utrNoField");
  const apart = async (warning, field, caption) => {
    const text = await boxOnScreen(page, phone(page).getByText(warning, { exact: true }).first());
    const next = await boxOnScreen(page, view(page, field).getByText(caption, { exact: true }).first());
    assert.ok(text && next && text.y + text.height <= next.y + 0.5, `"${warning}" ends above "${caption}": ${JSON.stringify({ text, next })}`);
  };
  await apart("Account number mismatch", "ifscCodeField", "IFSC Code");
  await apart("Please enter 11 alphanumeric characters, Fifth character must be 0(zero).", "utrNoField", "UTR Number");
  await shoot("neft");
  await transferEnds(page, size, shoot, ["verifyUTRNoField", "12"], "neft");
  await view(page, "backButton").click();
  await row(page, "ZORV Fund Transfer").click();
  await waitForView(page, "bankBranchNameField");
  await transferEnds(page, size, shoot, ["bankBranchNameField", "Fort"], "fund-transfer");
  await view(page, "backButton").click();
  await row(page, "Netbanking").waitFor();
  await row(page, "Netbanking").click();

  await waitForView(page, "bankTextField");
  const bankAtRest = await boxOnScreen(page, view(page, "bankTextField"));
  await view(page, "bankTextField").locator("input").click();
  await page.locator('#phone [data-type="PickerView"] .row').first().waitFor();
  // The bank field stood clear of the wheel: the page stays, Amount in sight under the header.
  assert.equal((await boxOnScreen(page, view(page, "bankTextField"))).y, bankAtRest.y, "the page stays");
  await inSight(page, size, "bankTextField", "amountLabel");
  // The picker's bar: Cancel at its left end, Done at its right (read before the screenshot, whose
  // fit check drags a page that scrolls and so puts the picker away).
  const barButton = (title) => page.locator("#phone .toolbar > button").filter({ hasText: new RegExp(`^${title}$`) }).first();
  const [cancelBox, doneBox] = [await boxOnScreen(page, barButton("Cancel")), await boxOnScreen(page, barButton("Done"))];
  assert.ok(cancelBox && cancelBox.x < 40, `Cancel at the left: ${JSON.stringify(cancelBox)}`);
  assert.ok(doneBox && doneBox.x + doneBox.width > size.width - 40, `Done at the right: ${JSON.stringify(doneBox)}`);
  await shoot("bank-picker");
  if (!(await page.locator('#phone [data-type="PickerView"] .row').count())) {
    await view(page, "bankTextField").locator("input").click();
    await page.locator('#phone [data-type="PickerView"] .row').first().waitFor();
  }
  // A click on a row turns the wheel to it, and Done writes it.
  const bank = view(page, "bankTextField").locator("input");
  const fieldShows = (name, text) => page.waitForFunction(([field, held]) =>
    document.querySelector(`#phone [data-name="${field}"] input`)?.value === held, [name, text]);
  await page.locator('#phone [data-type="PickerView"] .row').nth(1).click();
  await barButton("Done").click();
  await fieldShows("bankTextField", "Kaveri Bank");
  // The mouse wheel turns it as a finger does: the row at the band where the column comes to rest
  // is chosen, snapped to the band, and Done takes it, not the row the wheel opened on.
  await bank.click();
  await turnWheel(page, 32);
  const band = page.locator("#phone .picker .row.selected");
  const restsOnTheBand = async (title) => {
    await band.filter({ hasText: new RegExp(`^${title}$`) }).waitFor();
    await page.waitForTimeout(400);
    const [rowBox, wheelBox] = [await boxOnScreen(page, band), await boxOnScreen(page, page.locator('#phone [data-type="PickerView"]'))];
    assert.equal(await band.textContent(), title);
    assert.ok(Math.abs(rowBox.y + rowBox.height / 2 - (wheelBox.y + wheelBox.height / 2)) < 1, `the row rests on the band: ${JSON.stringify({ rowBox, wheelBox })}`);
  };
  await restsOnTheBand("Other Banks");
  await shoot("bank-turned", { fit: false });
  await barButton("Done").click();
  await fieldShows("bankTextField", "Other Banks");
  // Up past the top to the investor's own bank, and Done at once, the wheel still settling: Done
  // takes the row at the band, and its account wheel follows.
  await bank.click();
  await turnWheel(page, -400);
  await barButton("Done").click();
  await fieldShows("bankTextField", "Harbour Bank");
  // A mouse drag turns it too, the column following the pointer: where it comes to rest is
  // chosen, not the row the press began on (under the pointer still when it is let go), and Done
  // takes it. Down two rows, then back up past the top to the investor's own bank.
  await bank.click();
  await band.filter({ hasText: /^Harbour Bank$/ }).waitFor();
  await dragWheel(page, 2);
  await restsOnTheBand("Other Banks");
  await shoot("bank-dragged", { fit: false });
  await barButton("Done").click();
  await fieldShows("bankTextField", "Other Banks");
  await bank.click();
  await band.filter({ hasText: /^Other Banks$/ }).waitFor();
  await dragWheel(page, -3);
  await restsOnTheBand("Harbour Bank");
  await barButton("Done").click();
  await fieldShows("bankTextField", "Harbour Bank");
  const account = payoutBanks(investor.folios[0].folioNumber).find((each) => each.bankCode === "HDF").accountNumber;
  await page.locator('#phone [data-type="PickerView"] .row').filter({ hasText: account }).waitFor();
  await barButton("Done").click();
  await fieldShows("accNumberField", account);
  await view(page, "checkButton").click();
  await shoot("netbanking");
  await onScreen(page, size, "bankTextField", "declarationLabel", "proceedButton");
  const gatewayPosts = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.startsWith("/pgidsk/")).length;
  const postsBefore = await gatewayPosts();
  await view(page, "proceedButton").click();

  // The stand-in gateway's page: its Pay returns to the app's home path, which ends the flow.
  const gateway = page.frameLocator("#phone iframe").first();
  await gateway.getByText("ZORV Payment Gateway").waitFor({ timeout: 20000 });
  await shoot("gateway");
  // The page is drawn again as the app settles (its spinner stops): the frame stays loaded.
  await page.waitForTimeout(1500);
  assert.equal(await gatewayPosts() - postsBefore, 1, "one Proceed posts the gateway's form once");
  await gateway.getByText("Pay", { exact: true }).click();
  await waitForView(page, "nameLabel", 20000);
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));
  await shoot("home");
  assert.equal(await gatewayPosts() - postsBefore, 1, "nor is it posted again on the way home");
}

test("a purchase by net banking ends back home", async () => {
  await buyByNetBanking(walk.browser.page, walk.app.url, screenshotter(walk.browser.page, "purchase"), { width: 375, height: 812 });
});

test("the same purchase fits a small phone", async () => {
  const small = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  await buyByNetBanking(walk.browser.page, small.url, screenshotter(walk.browser.page, "purchase-small"), { width: 320, height: 568 });
});

// The Cancel alert over the amount being typed takes the keyboard away: keys typed as Cancel is
// tapped and while the alert stands reach nothing, nor does Tab reach the amount under it, and
// nothing is said of them; the bar stands at rest under the alert. NO gives the amount its
// keyboard back, at the caret it had, and the bar rides over it again; Done puts it at rest.
async function keysUnderTheCancelAlert(page, url, shoot, size) {
  await openPurchase(page, url);
  await view(page, "proceedButton").click();
  await buttonTitled(page, "nextButton", "Proceed");
  await phone(page).getByText("Distributor Name: Horizon Wealth Advisors").first().waitFor();
  await view(page, "distributorNoButton").click();
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  await view(page, "listButton").click();
  await page.waitForFunction(() => document.activeElement?.closest('#phone [data-name="searchBar"]'));
  await page.keyboard.type("large cap", { delay: 30 });
  const scheme = investor.schemes.find((entry) => entry.schemeType === "EQUITY");
  await row(page, scheme.schemeName).click();
  const amount = view(page, "amountTextField").locator("input");
  const bar = () => boxOnScreen(page, view(page, "bottomView"));
  const atRest = await bar();
  assert.ok(Math.abs(atRest.y + atRest.height - size.height) <= 0.5, `the bar rests on the screen's foot: ${JSON.stringify(atRest)}`);
  await amount.click();
  await page.keyboard.type("5000", { delay: 20 });
  const amountShows = (text) => page.waitForFunction((held) => document.querySelector('#phone [data-name="amountTextField"] input')?.value === held, text);
  await amountShows("5000");
  await waitForEnabled(page, "nextButton");
  const riding = await bar();
  assert.ok(riding.y + riding.height <= size.height - 44 + 0.5, `the bar rides over the keyboard: ${JSON.stringify(riding)}`);
  const standsAt = async (box, what) => {
    await page.waitForTimeout(300);
    const now = await bar();
    assert.ok(Math.abs(now.y - box.y) <= 0.5 && Math.abs(now.height - box.height) <= 0.5, `${what}: ${JSON.stringify({ now, box })}`);
  };

  await view(page, "cancelButton").click();
  await page.keyboard.type("7");
  const no = page.locator('#phone [data-name="alertAction"]').filter({ hasText: /^NO$/ }).first();
  await no.waitFor();
  await phone(page).getByText("Are you sure you want to cancel the Transaction?").first().waitFor();
  await page.keyboard.type("73", { delay: 30 });
  await page.keyboard.press("Backspace");
  // Tab reaches no field under the alert, whether digits follow it or not.
  const noFieldFocused = async (why) =>
    assert.ok(!(await page.evaluate(() => document.activeElement?.closest("#phone .field"))), `no input is focused under the alert ${why}`);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  await noFieldFocused("after Tab, Tab");
  await page.keyboard.type("56", { delay: 30 });
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  await noFieldFocused("after Tab, Tab, digits and Tab, Tab");
  await page.waitForTimeout(500);
  const screen = await (await fetch(new URL("/api/screen", url))).json();
  assert.equal(screen.keyboard, null, "no keyboard under the alert");
  assert.equal(await amount.inputValue(), "5000");
  assert.ok(!(await page.evaluate(() => document.activeElement?.closest("#phone .field"))), "no input is focused under the alert");
  assert.ok(!(await page.locator("#status").textContent()).includes("no field is being edited"), "nothing is said of the keys");
  await standsAt(atRest, "the bar rests under the alert");
  await shoot("cancel-alert");

  await no.click();
  await page.waitForFunction(() => document.activeElement?.closest('#phone [data-name="amountTextField"]'));
  assert.equal(await amount.inputValue(), "5000");
  await page.keyboard.type("1");
  await amountShows("50001");
  await page.keyboard.press("Backspace");
  await amountShows("5000");
  await waitForEnabled(page, "nextButton");
  await standsAt(riding, "the bar rides over the keyboard again");
  await shoot("after-no");
  // The fit check may have put the keyboard away with a drag.
  const done = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await done.count()) await done.first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  await standsAt(atRest, "the bar rests after Done");
  await shoot("after-done");
}

test("no key reaches the amount under the Cancel alert, at both sizes", async () => {
  for (const [name, screen, size] of [["keys", undefined, { width: 375, height: 812 }], ["keys-small", "320x568", { width: 320, height: 568 }]]) {
    const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
    await keysUnderTheCancelAlert(walk.browser.page, app.url, screenshotter(walk.browser.page, `purchase-${name}`), size);
  }
});
