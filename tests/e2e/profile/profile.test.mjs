// The demo investor opens the profile tab, a folio's details with its contacts and payout banks,
// changes the password, lands signed out and signs in again with the new password.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clickInText, doubleClick, inSight, pastIntroduction, readFixture, screenshotter, scrollToEnd, serverLog, signIn, startWalk, toastFits, typeInto, view,
  waitForDrawn, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const newPassword = "Newpass1_";

const walk = startWalk("pw-e2e-profile");

const phone = (page) => page.locator("#phone");
const size = (screen) => ({ width: Number(screen.split("x")[0]), height: Number(screen.split("x")[1]) });
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();

// The keyboard bar's previous or next: the named field takes the editing.
async function keyboardStep(page, button, field) {
  await page.locator(`#keyboard .autotoolbar .${button}`).click();
  await page.waitForFunction((name) => document.activeElement?.closest(`#phone [data-name="${name}"]`), field);
}

// The walk on a phone of `screen` size, signing in with `password` and changing it to `changed`.
async function walkProfile(name, screen, password, changed) {
  const { page } = walk.browser;
  const [width, height] = (screen || "375x812").split("x").map(Number);
  const size = { width, height };
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  const shoot = screenshotter(page, name);
  await signIn(page, app.url, { ...investor, password });
  await waitForView(page, "tabBarItem3", 20000);

  // The profile tab: the header and the basic information.
  await view(page, "tabBarItem3").click();
  await assert.doesNotReject(view(page, "nameLabel").getByText(investor.name).waitFor());
  await assert.doesNotReject(phone(page).getByText("Resident Individual").first().waitFor());
  // The address's words stand under their caption as the tax status's do, however they wrap.
  const wordsUnderCaption = async (title) => {
    const caption = await row(page, title).locator('[data-name="titleLabel"] span').boundingBox();
    const words = await row(page, title).locator('[data-name="descLabel"] span').boundingBox();
    return words.y - (caption.y + caption.height);
  };
  const taxGap = await wordsUnderCaption("Tax Status");
  const addressGap = await wordsUnderCaption("Permanent Address");
  assert.ok(Math.abs(addressGap - taxGap) <= 2, `the address stands ${addressGap} under its caption, the tax status ${taxGap}`);
  await shoot("basic-info");

  // The folio tab, then a folio's details and its payout banks.
  await view(page, "folioDetailButton").click();
  await row(page, "1029384756").click();
  await waitForView(page, "holdingModeLabel");
  await assert.doesNotReject(view(page, "holdingModeLabel").getByText("Single").waitFor());
  await assert.doesNotReject(view(page, "kycStatusLabel").getByText("Complete").waitFor());
  await shoot("folio-details");
  // The folio's contacts: the mobile number follows the e-mail address closely, goes down while
  // the e-mail editor is open in the address's place, and comes back up when it closes.
  await view(page, "editContactButton").click();
  await waitForView(page, "emailEditButton");
  await page.waitForTimeout(400); // the push's slide
  const mobileTop = async () => (await boxOnScreen(page, view(page, "mobileCaptionLabel"))).y;
  const closed = await mobileTop();
  const address = await boxOnScreen(page, view(page, "emailDetailView"));
  assert.ok(closed - (address.y + address.height) <= 8, `the mobile number starts ${closed}, the address ends ${address.y + address.height}`);
  await shoot("contact");
  await view(page, "emailEditButton").click();
  await waitForView(page, "emailCancelButton");
  const cancel = await boxOnScreen(page, view(page, "emailCancelButton"));
  assert.ok(await mobileTop() >= cancel.y + cancel.height, "the open editor pushes the mobile number down");
  await inSight(page, size, "emailTextField", "emailSaveButton", "emailCancelButton", "mobileEditButton");
  await shoot("contact-email-editor");
  await view(page, "emailCancelButton").click();
  await waitForView(page, "emailEditButton");
  assert.equal(await mobileTop(), closed);
  await view(page, "backButton").click();
  await waitForView(page, "holdingModeLabel");
  // The page scrolls: its last buttons come up above the tab bar.
  await scrollToEnd(page, "contentScrollView");
  await inSight(page, size, "jointHolderButton", "otmButton");
  await shoot("folio-details-end");
  // A single holder's folio has no joint holders: the toast says so on one line, above the tab bar.
  await view(page, "jointHolderButton").click();
  await toastFits(page, "No Data Found");
  await shoot("no-joint-holders");

  // The KYC update: each caption clear of its field, the exposure choices marked, Save in reach.
  await view(page, "updateKycButton").click();
  await waitForView(page, "occupationField");
  await page.waitForTimeout(400); // the push's slide
  await assert.doesNotReject(phone(page).getByText("○  Exposed").waitFor());
  await shoot("update-kyc");
  // Stepped through with the bar's next and back with previous, the filled form keeps every
  // answer: a wheel passed is no wheel turned. Save sends what it showed, and the form opened
  // again shows it.
  const kycFields = ["occupationField", "grossAnnualIncomeField", "netWorthField", "netWorthDateField"];
  const answers = () => Promise.all(kycFields.map((field) => view(page, field).locator("input").inputValue()));
  await page.waitForFunction(() => document.querySelector('[data-name="occupationField"] input')?.value);
  const declared = await answers();
  await view(page, "occupationField").locator("input").click();
  for (const field of kycFields.slice(1)) await keyboardStep(page, "next", field);
  await shoot("update-kyc-stepped");
  await keyboardStep(page, "previous", "netWorthField");
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  assert.deepEqual(await answers(), declared);
  const since = (await serverLog(walk.stack.server)).length;
  await scrollToEnd(page, "formScrollView");
  await view(page, "saveButton").click();
  await waitForView(page, "holdingModeLabel");
  const update = (await serverLog(walk.stack.server)).slice(since).filter((entry) => entry.path.endsWith("/supplementaryKYC/update"));
  assert.equal(update.length, 1);
  assert.deepEqual(
    (({ occupation, annualIncomeSlab, netWorth, netWorthDate }) => ({ occupation, annualIncomeSlab, netWorth, netWorthDate }))(JSON.parse(update[0].body)),
    { occupation: "2", annualIncomeSlab: "3", netWorth: "", netWorthDate: "" });
  await view(page, "updateKycButton").click();
  await waitForView(page, "occupationField");
  await page.waitForTimeout(400); // the push's slide
  await page.waitForFunction(() => document.querySelector('[data-name="grossAnnualIncomeField"] input')?.value);
  assert.deepEqual(await answers(), declared);
  await inSight(page, size, "occupationFieldCaption", "grossAnnualIncomeFieldCaption", "occupationField", "grossAnnualIncomeField");
  await scrollToEnd(page, "formScrollView");
  await inSight(page, size, "netWorthDateFieldCaption", "netWorthDateField", "pepCaptionLabel", "politicallyExposedButton", "noneButton",
    "saveButton");
  await shoot("update-kyc-end");
  // Net Worth typed with the page at its end: it stood clear of the keyboard's bar, so the page
  // stays where it was; Save is whole again once the keyboard goes.
  const worth = await view(page, "netWorthField").locator("input").inputValue();
  const worthAtRest = await boxOnScreen(page, view(page, "netWorthField"));
  await typeInto(page, "netWorthField", "5");
  await page.waitForTimeout(300);
  await inSight(page, size, "netWorthField");
  assert.equal((await boxOnScreen(page, view(page, "netWorthField"))).y, worthAtRest.y, "the page stays");
  await shoot("update-kyc-net-worth");
  await view(page, "netWorthField").locator("input").press("Backspace");
  await page.waitForFunction((held) => document.querySelector('[data-name="netWorthField"] input')?.value === held, worth);
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  await inSight(page, size, "saveButton");
  // Net Worth typed and Save tapped with the keyboard still up: the field's editing ends first,
  // so the net worth takes the saved slab's place and, without its date, nothing is sent; the
  // form keeps what was typed and Save turns grey.
  await typeInto(page, "netWorthField", "500000");
  // At 320 the keyboard's bar covers Save's lower part: the tap goes where Save shows.
  const save = await view(page, "saveButton").boundingBox();
  const keyboardTop = await page.evaluate(() =>
    Math.min(...[...document.querySelectorAll("#keyboard > *")].map((part) => part.getBoundingClientRect().top)));
  const shown = Math.min(keyboardTop, save.y + save.height) - save.y;
  assert.ok(shown >= 8, `Save shows ${shown} pt above the keyboard`);
  await view(page, "saveButton").click({ position: { x: save.width / 2, y: shown / 2 } });
  await page.waitForFunction(() => document.querySelector('#phone [data-name="saveButton"]')?.classList.contains("swallows"));
  assert.equal(await view(page, "netWorthField").locator("input").inputValue(), "500000");
  assert.equal(await view(page, "grossAnnualIncomeField").locator("input").inputValue(), "");
  await waitForView(page, "occupationField");
  await shoot("update-kyc-incomplete");
  await view(page, "backButton").click();
  await waitForView(page, "holdingModeLabel");

  await view(page, "payoutBankButton").click();
  await assert.doesNotReject(phone(page).getByText("1. Harbour Bank (Default)").waitFor());
  await shoot("payout-banks");
  // At the list's end the banks that may be changed show both buttons whole, and the last row
  // ends at the screen's foot: the rows take the phone's width and the list its height.
  await scrollToEnd(page, "tableView");
  for (const bank of ["2. Western Co-operative Bank", "3. Deccan Commercial Bank"]) {
    const buttons = ["updateButton", "changeButton"].map((name) => row(page, bank).locator(`[data-name="${name}"]`));
    await inSight(page, size, ...buttons);
  }
  const last = await boxOnScreen(page, row(page, "3. Deccan Commercial Bank"));
  assert.ok(Math.abs(last.y + last.height - size.height) <= 1, `the last bank ends at ${last.y + last.height} of ${size.height}`);
  await shoot("payout-banks-end");
  await view(page, "backButton").click();
  await waitForView(page, "holdingModeLabel");
  // The folio's other lists take the phone's width as well.
  const lists = [["nomineeButton", "nominees", "1. Ravi Verma"], ["otmButton", "mandates", "1. Harbour Bank"],
    ["rudButton", "unclaimed", "ZORV Large Cap Fund - Growth"]];
  for (const [button, step, first] of lists) {
    await view(page, button).click();
    await assert.doesNotReject(phone(page).getByText(first).waitFor());
    await shoot(step);
    await view(page, "backButton").click();
    await waitForView(page, "holdingModeLabel");
  }
  await view(page, "backButton").click();
  await waitForView(page, "basicInfoButton");

  // The password change from the account details; it ends signed out.
  await view(page, "basicInfoButton").click();
  await waitForView(page, "editButton");
  // On a small phone the account rows lie below the fold until the table scrolls.
  const accountRow = row(page, "Edit Account Details");
  if (!(await accountRow.count())) {
    const box = await view(page, "editButton").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y);
    await page.mouse.wheel(0, 300);
  }
  await accountRow.locator('[data-name="editButton"]').click();
  await waitForView(page, "changePasswordButton");

  // Change Email ID: an address put right mid-text, as a person does. A letter goes where the
  // click put the caret and Backspace takes it back there; a word selected is typed over.
  await view(page, "emailEditButton").click();
  await waitForView(page, "emailTextField");
  await page.waitForTimeout(400); // the push's slide
  const email = view(page, "emailTextField").locator("input");
  const emailShows = (text) => page.waitForFunction((held) => document.querySelector('#phone [data-name="emailTextField"] input')?.value === held, text);
  // The field holds the present address: selected whole and typed over.
  const drawn = await page.evaluate(() => Number(document.body.dataset.revision));
  await email.click();
  await waitForDrawn(page, drawn + 1);
  await page.keyboard.press("Control+A");
  await page.keyboard.type("asha.verma@mail.com", { delay: 30 });
  await assert.doesNotReject(emailShows("asha.verma@mail.com"));
  await clickInText(page, email, 3);
  await page.keyboard.type("X", { delay: 30 });
  await assert.doesNotReject(emailShows("ashXa.verma@mail.com"));
  await page.keyboard.press("Backspace");
  await assert.doesNotReject(emailShows("asha.verma@mail.com"));
  await clickInText(page, email, 5, 10, 2);
  await page.keyboard.type("priya", { delay: 30 });
  await assert.doesNotReject(emailShows("asha.priya@mail.com"));
  await shoot("email-corrected");
  await view(page, "backButton").click();
  await waitForView(page, "changePasswordButton");

  await view(page, "changePasswordButton").click();
  await waitForView(page, "oldPasswordTextField");
  // A rule's message left under the old password while the new one is typed: it stays clear of
  // the caption floating over the new password.
  await typeInto(page, "oldPasswordTextField", password.slice(0, 7));
  await typeInto(page, "newPasswordTextField", changed);
  const rule = phone(page).getByText("Minimum Length of Password should be 8", { exact: true }).first();
  const caption = view(page, "newPasswordTextField").getByText("New password", { exact: true }).first();
  const [text, next] = [await boxOnScreen(page, rule), await boxOnScreen(page, caption)];
  assert.ok(text && next && text.y + text.height <= next.y + 0.5, `the rule ends above "New password": ${JSON.stringify({ text, next })}`);
  await shoot("password-rule");
  // Edited again, the secure field drops what it held at the first key: the old password is
  // typed whole.
  await typeInto(page, "oldPasswordTextField", password);
  await typeInto(page, "confirmPasswordTextField", changed);
  await shoot("password");
  await view(page, "changePasswordButton").click();
  await assert.doesNotReject(phone(page).getByText("Password Changed Successfully").waitFor());
  await page.locator(`#phone [data-name="alertAction"][data-identifier="OK"]`).click();
  await waitForView(page, "loginButton", 20000);
  await shoot("signed-out");

  // The new password signs in.
  await signIn(page, app.url, { ...investor, password: changed });
  await waitForView(page, "tabBarItem3", 20000);
}

test("profile, a folio's details and a password change", async () => {
  await walkProfile("profile", undefined, investor.password, newPassword);
});

// The same walk on a small phone changes the password back.
test("the profile fits a 320 × 568 phone", async () => {
  await walkProfile("profile-320x568", "320x568", newPassword, investor.password);
});

// Signed in on a phone of `screen` size, the demo investor's folio 1029384756 opened from the
// profile tab; the screenshotter of the walk `name`.
async function openFolioDetails(name, screen) {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name, settings: pastIntroduction, screen });
  await signIn(page, app.url, investor);
  await waitForView(page, "tabBarItem3", 20000);
  await view(page, "tabBarItem3").click();
  await view(page, "folioDetailButton").click();
  await row(page, "1029384756").click();
  await waitForView(page, "holdingModeLabel");
  return screenshotter(page, name);
}

// Change Payout double-clicked on a Cheque bank, as a person does, on both phones: the first press
// raises the payout wheel with its Change under the pointer; the second changes nothing.
for (const screen of ["375x812", "320x568"]) {
  test(`a double-clicked Change Payout raises the wheel and saves nothing, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = await openFolioDetails(`change-payout-${screen}`, screen);
    await view(page, "payoutBankButton").click();
    const bank = row(page, "2. Western Co-operative Bank");
    const changePayout = bank.locator('[data-name="changeButton"]');
    await bank.waitFor();
    await scrollToEnd(page, "tableView");
    await page.waitForTimeout(400); // the push's slide
    // Where the wheel's Change comes: the bank's Change Payout is scrolled under it.
    await changePayout.click();
    await waitForView(page, "changePayoutButton");
    const change = await boxOnScreen(page, view(page, "changePayoutButton"));
    await view(page, "cancelPickerButton").click();
    await view(page, "changePayoutButton").waitFor({ state: "hidden" });
    for (let turn = 0; turn < 3; turn += 1) {
      const button = await boxOnScreen(page, changePayout);
      const off = button.y + button.height / 2 - (change.y + change.height / 2);
      if (Math.abs(off) < 2) break;
      const list = await view(page, "tableView").boundingBox();
      const drawn = await page.evaluate(() => Number(document.body.dataset.revision || -1));
      await page.mouse.move(list.x + list.width / 2, list.y + 40);
      await page.mouse.wheel(0, off);
      await waitForDrawn(page, drawn + 1, 2000).catch(() => {});
    }
    const button = await boxOnScreen(page, changePayout);
    const middle = { x: button.x + button.width / 2, y: button.y + button.height / 2 };
    assert.ok(middle.x > change.x && middle.x < change.x + change.width && middle.y > change.y && middle.y < change.y + change.height,
      `Change Payout's middle ${JSON.stringify(middle)} lies where the wheel's Change comes ${JSON.stringify(change)}`);

    const saves = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/pay-mech")).length;
    const savedBefore = await saves();
    await doubleClick(page, changePayout);
    await waitForView(page, "changePayoutButton");
    await page.waitForTimeout(500);
    assert.equal(await saves(), savedBefore, "nothing saved");
    assert.equal(await phone(page).getByText("Payout mechanism updated.").count(), 0, "no word of a change");
    await inSight(page, size(screen), "changePayoutButton", "cancelPickerButton");
    // The panel lies over the list by design; its own fit is not what this walk is about.
    await shoot("wheel", { fit: false });
    await view(page, "cancelPickerButton").click();
    await view(page, "changePayoutButton").waitFor({ state: "hidden" });
    assert.equal(await saves(), savedBefore, "nothing saved");
    await assert.doesNotReject(bank.getByText("Cheque").first().waitFor());
    await shoot("cancelled");
  });
}

// Update KYC saved twice, as a person fills it: a net worth with its date in place of the income
// opens again with both and Save blue; a slab taken in its place opens again with the slab and
// no net worth. What opens again is what the form showed when it was saved.
for (const screen of ["375x812", "320x568"]) {
  test(`a saved net worth, then a saved slab, open again as they were saved, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = await openFolioDetails(`kyc-saved-${screen}`, screen);

    const kycFields = ["occupationField", "grossAnnualIncomeField", "netWorthField", "netWorthDateField"];
    const answers = () => Promise.all(kycFields.map((field) => view(page, field).locator("input").inputValue()));
    const fieldShows = (field, text) =>
      page.waitForFunction(([name, value]) => document.querySelector(`#phone [data-name="${name}"] input`)?.value === value, [field, text]);
    const done = async () => {
      await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
      await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
    };
    const pick = async (field, text) => {
      await view(page, field).locator("input").click();
      const rows = page.locator('#phone [data-type="PickerView"] .row');
      await rows.first().waitFor();
      await rows.filter({ hasText: text }).first().click();
      await done();
      await fieldShows(field, text);
    };
    const openKyc = async () => {
      await scrollToEnd(page, "contentScrollView");
      await view(page, "updateKycButton").click();
      await waitForView(page, "occupationField");
      await page.waitForTimeout(400); // the push's slide
      await page.waitForFunction(() => document.querySelector('#phone [data-name="occupationField"] input')?.value);
    };
    // The form wheeled back until it moves no further, as a person brings its top fields back.
    const scrollToTop = async (name) => {
      for (let turn = 0; turn < 40; turn += 1) {
        const box = await view(page, name).boundingBox();
        const drawn = await page.evaluate(() => Number(document.body.dataset.revision || -1));
        await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height / 2, 40));
        await page.mouse.wheel(0, -400);
        if (!(await waitForDrawn(page, drawn + 1, 2000).then(() => true, () => false))) return;
      }
    };
    // Save blue and taking taps, at the form's end.
    const saveIsBlue = async () => {
      await scrollToEnd(page, "formScrollView");
      await page.waitForFunction(() => {
        const save = document.querySelector('#phone [data-name="saveButton"]');
        return save && !save.classList.contains("swallows") && getComputedStyle(save).opacity === "1";
      });
      await inSight(page, size(screen), "saveButton");
    };
    const saved = async () => {
      const since = (await serverLog(walk.stack.server)).length;
      await saveIsBlue();
      await view(page, "saveButton").click();
      await waitForView(page, "holdingModeLabel");
      const update = (await serverLog(walk.stack.server)).slice(since).filter((entry) => entry.path.endsWith("/supplementaryKYC/update"));
      assert.equal(update.length, 1);
      const body = JSON.parse(update[0].body);
      return (({ occupation, annualIncomeSlab, netWorth, netWorthDate }) => ({ occupation, annualIncomeSlab, netWorth, netWorthDate }))(body);
    };

    // A net worth with its date, an occupation and an exposure.
    await openKyc();
    await pick("occupationField", "Business");
    await typeInto(page, "netWorthField", "2500000");
    await done();
    await view(page, "netWorthDateField").locator("input").click();
    await page.locator('#phone [data-type="DatePicker"]').first().waitFor();
    await done();
    await page.waitForFunction(() => document.querySelector('#phone [data-name="netWorthDateField"] input')?.value);
    await scrollToEnd(page, "formScrollView");
    await view(page, "relatedToPoliticallyExposedButton").click();
    const worth = await answers();
    assert.deepEqual(worth.slice(0, 3), ["Business", "", "2500000"]);
    await shoot("net-worth-filled");
    assert.deepEqual(await saved(), { occupation: "1", annualIncomeSlab: "", netWorth: "2500000", netWorthDate: worth[3] });

    await openKyc();
    await fieldShows("netWorthField", "2500000");
    assert.deepEqual(await answers(), worth, "the net worth and its date open again");
    await inSight(page, size(screen), "occupationField", "grossAnnualIncomeField", "netWorthField");
    await shoot("net-worth-again");
    await saveIsBlue();
    await inSight(page, size(screen), "netWorthDateField", "relatedToPoliticallyExposedButton");
    await shoot("net-worth-again-end");

    // A slab in the net worth's place.
    await scrollToTop("formScrollView");
    await pick("grossAnnualIncomeField", "10 - 25 Lakhs");
    await fieldShows("netWorthField", "");
    const slab = await answers();
    assert.deepEqual(slab, ["Business", "10 - 25 Lakhs", "", ""]);
    assert.deepEqual(await saved(), { occupation: "1", annualIncomeSlab: "4", netWorth: "", netWorthDate: "" });

    await openKyc();
    await fieldShows("grossAnnualIncomeField", "10 - 25 Lakhs");
    assert.deepEqual(await answers(), slab, "the slab opens again, with no net worth");
    await shoot("slab-again");
    await saveIsBlue();
    await shoot("slab-again-end");
    await view(page, "backButton").click();
    await waitForView(page, "holdingModeLabel");
  });
}
