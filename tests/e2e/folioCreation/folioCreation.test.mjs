// First-time new investors create their first folio: the entry screen, the five wizard pages
// (each saved before the next; a double click on Next moves one page), the review, the
// submission and a first purchase or SIP in the new folio, left for the home tab, where "+" →
// Purchase offers the new folio and My Folios lists it, and the profile shows the new folio as
// it was submitted: its details, payout bank and nominee.
// "new.investor" starts from nothing on the tall phone, and after a lost submission's answer its
// Cancel goes on to the folio; "resume.investor" takes up a folio saved after its first two pages
// on the small one, declares a foreign tax residency that outlasts Previous, and submits again
// after a lost answer. The demo investor resumes its saved draft and sees its cheque leaf, then the
// one saved with the review after another was photographed and left. The server's request log
// witnesses the saves and the leaves fetched.
import assert from "node:assert/strict";
import fs from "node:fs";
import https from "node:https";
import path from "node:path";
import { test } from "node:test";
import {
  boxOnScreen, checkFit, controlServer, demoInvestor, doubleClick, floatingButton, homeTabShown, inSight, onScreen, pastIntroduction, readFixture,
  screenshotter, scrollOver, serverLog, shown, signIn, sourceDir, startWalk, tableRow, toastFits, typeInto, view, waitForView,
} from "../support.mjs";

const { investors } = readFixture("profiles");
const firstFolioNumber = String(readFixture("folio").firstFolioNumber || 91100001);
const chequeLeaf = path.join(sourceDir, "server", "fixtures", "savedChequeLeaf.png");

const walk = startWalk("pw-e2e-folio");

const phone = (page) => page.locator("#phone");
const alertAction = (page, title) => page.locator(`#phone [data-name="alertAction"][data-identifier="${title}"]`);
const firstFolioUnconfirmedSave = "We could not confirm that this was saved. Please try again: it will not save a second folio.";
const unconfirmedSubmission = "We could not confirm that your folio was created. Please submit again: it will not create a second folio.";
const newcomer = (userId) => ({ userId, password: investors[userId].password, otp: demoInvestor.otp });

async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

async function enabled(page, name) {
  await page.waitForFunction((control) => {
    const element = document.querySelector(`#phone [data-name="${control}"]`);
    return element && !element.classList.contains("swallows") && getComputedStyle(element).opacity === "1";
  }, name);
}

async function fieldShows(page, name, text) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"] input`)?.value === value,
    [name, text]);
}

// Picks the row showing `text` in the picker the field opens in place of the keyboard.
// `shoot` photographs the open wheel, when given.
async function pick(page, field, text, shoot = undefined) {
  await view(page, field).locator("input").click();
  const rows = page.locator('#phone [data-type="PickerView"] .row');
  await rows.first().waitFor();
  if (shoot) await shoot(`${field}-picker`);
  await rows.filter({ hasText: text }).first().click();
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await fieldShows(page, field, text);
}

// Escape on the empty wheel field ends its editing as a tap elsewhere does and chooses nothing:
// the wheel goes and the field stays empty.
async function escapeChoosesNothing(page, size, shoot, field) {
  await view(page, field).locator("input").click();
  const wheel = page.locator('#phone [data-type="PickerView"], #phone [data-type="DatePicker"]').first();
  await wheel.waitFor();
  await page.keyboard.press("Escape");
  await wheel.waitFor({ state: "detached" });
  assert.equal(await view(page, field).locator("input").inputValue(), "", `Escape left ${field} empty`);
  await inSight(page, size, field);
  await shoot(`${field}-escaped`);
}

// Turns the date wheel the field opens to `typed` (as the browser's date input takes it), then Done.
async function chooseDate(page, field, typed) {
  await view(page, field).locator("input").click();
  const wheel = page.locator('#phone [data-type="DatePicker"] input').first();
  await wheel.waitFor({ state: "visible" });
  await wheel.click();
  await page.keyboard.type(typed, { delay: 20 });
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
}

// Types into the field, which stays whole in sight while it is edited (the form scrolls it above the
// bar and the keyboard's), then Done.
async function type(page, field, text, size) {
  await typeInto(page, field, text);
  if (size) await inSight(page, size, field);
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
}

// The keyboard bar's next: the named field takes the editing and stands whole in sight.
async function keyboardNext(page, size, field) {
  await page.locator("#keyboard .autotoolbar .next").click();
  await page.waitForFunction((name) => document.activeElement?.closest(`#phone [data-name="${name}"]`), field);
  await inSight(page, size, field);
}

// The bar of the sheet whose title has this outlet name (the wizard under it has a bar too).
const sheetBar = (page, title) => page.locator('#phone [data-name="navHeaderView"]').filter({ has: page.locator(`[data-name="${title}"]`) });

// A sheet's title and items stand in the row under the status-bar band, as the wizard's do.
async function sheetBarBelowStatusBand(page, title) {
  for (const name of [title, "cancelButton", "doneButton"]) {
    const box = await boxOnScreen(page, sheetBar(page, title).locator(`[data-name="${name}"]`));
    assert.ok(box && box.y >= 44 - 0.5, `${name} of the sheet lies in the status-bar band: ${JSON.stringify(box)}`);
  }
}

async function next(page, title) {
  await enabled(page, "nextButton");
  await view(page, "nextButton").click();
  if (title) await buttonTitled(page, "nextButton", title);
}

// The server's log of folio saves and submissions since it started, bodies parsed.
function folioRequests(server) {
  return new Promise((resolve, reject) => {
    const request = https.request({
      host: "localhost",
      port: server.port,
      path: "/__control/requests",
      method: "GET",
      agent: false,
      ca: fs.readFileSync(path.join(server.dataDir, "server-certificate.pem")),
    }, (response) => {
      let text = "";
      response.on("data", (chunk) => { text += chunk; });
      response.on("end", () => {
        const logged = JSON.parse(text).requests.filter((entry) => /\/folio\/(saveFolio|createNewFolio)$/.test(entry.path));
        resolve(logged.map((entry) => ({ path: entry.path.replace(/^.*\/folio\//, ""), body: JSON.parse(entry.body) })));
      });
    });
    request.on("error", reject);
    request.end();
  });
}

// How far below `upper` the field `lower` stands on the screen.
async function apart(page, upper, lower) {
  return (await boxOnScreen(page, view(page, lower))).y - (await boxOnScreen(page, view(page, upper))).y;
}

// A field's rule shows as `wrong` is typed and clears as `rest` is typed (a Backspace where none
// is given): the field under it stays put.
async function ruleMovesNothing(page, size, shoot, field, below, wrong, rule, rest) {
  const calm = await apart(page, field, below);
  await typeInto(page, field, wrong);
  const message = phone(page).getByText(rule, { exact: true }).first();
  await message.waitFor();
  assert.equal(await apart(page, field, below), calm, `${below} moved as ${field}'s rule showed`);
  await inSight(page, size, field);
  await shoot(`${field}-rule`);
  if (rest) await page.keyboard.type(rest, { delay: 30 });
  else await page.keyboard.press("Backspace");
  await message.waitFor({ state: "detached" });
  assert.equal(await apart(page, field, below), calm, `${below} moved as ${field}'s rule cleared`);
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
}

// Fills the add form with one nominee for the whole folio, then Done.
async function addNominee(page, size, nominee) {
  await type(page, "nomineeNameField", nominee.name, size);
  await type(page, "proportionField", "100", size);
  await chooseDate(page, "dobField", nominee.dob);
  await pick(page, "relationWithApplicantField", nominee.relation);
  await type(page, "addressLine1Field", nominee.address, size);
  await pick(page, "countryField", "India");
  await type(page, "stateField", "Maharashtra", size);
  await type(page, "cityField", nominee.city, size);
  await type(page, "postalCodeField", "411001", size);
  await enabled(page, "doneButton");
  await view(page, "doneButton").click();
}

// Whether the button is drawn as the chosen one of a Yes/No pair.
async function chosen(page, name) {
  await page.waitForFunction((button) => {
    const element = document.querySelector(`#phone [data-name="${button}"]`);
    return element && getComputedStyle(element).backgroundColor === "rgb(36, 133, 189)";
  }, name);
}

// `lostSubmission`: "again" submits once more after the unconfirmed alert, "cancel" goes Back to
// the bank page and taps Cancel there. `backAndForth`: Next, Previous, Next on the tax page.
async function createFolio(page, url, { userId, resumed, residency, backAndForth, nominee, size, shoot, first, lostSubmission, unconfirmedSave }) {
  await signIn(page, url, newcomer(userId));
  await waitForView(page, "proceedButton", 20000);
  await shoot("entry");
  await onScreen(page, size, "selfButton", "minorButton", "proceedButton", "logoutButton");
  // A failed look for a saved folio says so in a toast clear of Proceed and Logout; Proceed again goes on.
  await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", count: 1, path: "/api/v1/folio/newInvestorFolio" });
  await view(page, "proceedButton").click();
  const toast = page.locator('#phone [data-identifier="toast"]').first();
  await toast.waitFor();
  await toastFits(page, (await toast.textContent()).trim());
  await shoot("entryFailed");
  await toast.waitFor({ state: "detached" });
  await view(page, "proceedButton").click();

  // Income: in first-login mode Logout stands where Save and Home would.
  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "taxStatusField");
  await assert.doesNotReject(phone(page).getByText("1/5 Steps").first().waitFor());
  if (resumed) {
    await fieldShows(page, "grossAnnualIncomeField", "5 - 10 Lakhs");
  } else {
    await pick(page, "taxStatusField", "Individual");
    await pick(page, "occupationField", "Service");
    await pick(page, "grossAnnualIncomeField", "5 - 10 Lakhs");
  }
  await shoot("income");
  await onScreen(page, size, "logoutButton", "nextButton", "nameLabel", "stepsLabel", "grossAnnualIncomeField");
  if (resumed) {
    // A net worth in place of the slab floats its caption under "OR"; the slab is then taken again.
    await type(page, "netWorthField", "500000", size);
    await shoot("income-net-worth");
    await pick(page, "grossAnnualIncomeField", "5 - 10 Lakhs");
  }
  if (unconfirmedSave) {
    // A save whose answer is unreadable may have been kept: a first folio's investor, who has no
    // Saved Items yet, is told that trying again is safe, and the page stays.
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", count: 1, path: "/api/v1/folio/saveFolio" });
    await view(page, "nextButton").click();
    const unconfirmed = page.locator('#phone [data-identifier="toast"]').first();
    await unconfirmed.waitFor();
    assert.equal((await unconfirmed.textContent()).trim(), firstFolioUnconfirmedSave);
    await toastFits(page, firstFolioUnconfirmedSave);
    await shoot("incomeSaveUnconfirmed");
    await unconfirmed.waitFor({ state: "detached" });
    await assert.doesNotReject(phone(page).getByText("1/5 Steps").first().waitFor());
  }
  await next(page, "Next");

  // FATCA and PEP.
  await waitForView(page, "noneButton");
  if (resumed) {
    await fieldShows(page, "cityTextField", "Kochi");
  } else {
    await view(page, "noneButton").click();
    await pick(page, "countryTextField", "India");
    await type(page, "cityTextField", "Pune", size);
    await pick(page, "addressTextField", "Residential");
  }
  await shoot("fatca");
  // Every answer and field shows above the bar at once, the chosen answer with its mark.
  await inSight(page, size, "politicallyExposedButton", "relatedToPoliticallyExposedButton", "noneButton", "countryTextField",
    "cityTextField", "addressTextField", "previousButton", "nextButton");
  assert.match(await view(page, "noneButton").textContent(), /●/);
  assert.match(await view(page, "politicallyExposedButton").textContent(), /○/);
  // A mouse's double click on Next: the tax residency question shows, with its own Next enabled,
  // and the second press moves no further.
  await enabled(page, "nextButton");
  await doubleClick(page, view(page, "nextButton"));
  await assert.doesNotReject(phone(page).getByText("3/5 Steps").first().waitFor());
  await page.waitForTimeout(400);
  await assert.doesNotReject(phone(page).getByText("3/5 Steps").first().waitFor());
  assert.equal(await phone(page).getByText("4/5 Steps").count(), 0, "the double click moved one page");
  await shoot("taxResidencyAfterDoubleClick");

  // A foreign tax residency where `residency` says so (its form first), else none; no nominee.
  await waitForView(page, "noButton");
  if (residency) {
    await view(page, "yesButton").click();
    await waitForView(page, "taxIdNumberTextField");
    await page.waitForTimeout(400); // the presentation
    await shoot("addTaxResidency");
    await sheetBarBelowStatusBand(page, "headerLabel");
    await pick(page, "countryTextField", residency.country);
    await pick(page, "taxIdTypeTextField", residency.type);
    await type(page, "taxIdNumberTextField", residency.number, size);
    await enabled(page, "doneButton");
    await view(page, "doneButton").click();
    await waitForView(page, "addMoreButton");
    await assert.doesNotReject(shown(page, residency.country).waitFor());
  } else {
    await view(page, "noButton").click();
  }
  await shoot("taxResidency");
  if (backAndForth) {
    // Back from the nominee page the tax status would preset No again: the listed entry keeps
    // its Yes instead, so the next save does not drop it.
    await next(page);
    await assert.doesNotReject(phone(page).getByText("4/5 Steps").first().waitFor());
    await alertAction(page, "OK").click(); // the nominee page's notice, shown once
    await view(page, "previousButton").click();
    await assert.doesNotReject(phone(page).getByText("3/5 Steps").first().waitFor());
    await assert.doesNotReject(shown(page, residency.country).waitFor());
    await chosen(page, "yesButton");
    await shoot("taxResidencyAgain");
    await inSight(page, size, "yesButton", "noButton", shown(page, residency.country), "previousButton", "nextButton");
  }
  await next(page);
  await assert.doesNotReject(phone(page).getByText("4/5 Steps").first().waitFor());
  if (!backAndForth) await alertAction(page, "OK").click(); // the nominee page's notice
  // The add form opens as a sheet, a share over the whole warns and moves nothing under it, and
  // the form closes with nothing added; then no nominee.
  await view(page, "yesButton").click();
  await view(page, "addFirstNomineeButton").click();
  await waitForView(page, "nomineeNameField");
  await page.waitForTimeout(400); // the presentation
  await shoot("addNominee");
  await sheetBarBelowStatusBand(page, "navTitleLabel");
  // Escape on the empty date of birth chooses no date, so no guardian is asked; a date turned to
  // and taken with Done is chosen.
  await escapeChoosesNothing(page, size, shoot, "dobField");
  assert.equal(await view(page, "guardianNameField").isVisible(), false, "no guardian asked after Escape");
  await chooseDate(page, "dobField", "05 03 1990");
  await page.waitForFunction(() => /^\d{2}-[A-Z][a-z]{2}-1990$/.test(document.querySelector('#phone [data-name="dobField"] input')?.value));
  assert.equal(await view(page, "guardianNameField").isVisible(), false, "an adult's date asks no guardian");
  await shoot("addNominee-dobChosen");
  await ruleMovesNothing(page, size, shoot, "proportionField", "dobField", "1000", "Proportion should not be more than 100%");
  await sheetBar(page, "navTitleLabel").locator('[data-name="cancelButton"]').click();
  await waitForView(page, "noButton");
  if (nominee) {
    await view(page, "addFirstNomineeButton").click();
    await waitForView(page, "nomineeNameField");
    await page.waitForTimeout(400); // the presentation
    await addNominee(page, size, nominee);
    await assert.doesNotReject(shown(page, nominee.name).waitFor());
  } else {
    await view(page, "noButton").click();
  }
  await shoot("nominee");
  await next(page, "Review");

  // The bank: its notice first, then the account and a picture of a cheque leaf from a file. Escape
  // on the empty bank wheel chooses nothing; a row turned to and taken with Done is chosen.
  await alertAction(page, "OK").click();
  await escapeChoosesNothing(page, size, shoot, "bankNameField");
  await pick(page, "bankNameField", "Bayside Bank", shoot);
  await inSight(page, size, "bankNameField", "accountTypeField", "previousButton", "nextButton");
  await pick(page, "accountTypeField", "Savings");
  await pick(page, "payoutMechanismField", "NEFT");
  await ruleMovesNothing(page, size, shoot, "micrNumberField", "accountNumberField", "4000", "MICR number should be 9 digits", "02011");
  await fieldShows(page, "micrNumberField", "400002011");
  // From Account Number the keyboard bar's next moves to Verify Account Number, under the bar
  // riding over the keyboard while Account Number is typed, and on to the IFSC, each in sight.
  await typeInto(page, "accountNumberField", "123456789012");
  await keyboardNext(page, size, "verifyAccountNumberField");
  await page.keyboard.type("123456789012", { delay: 30 });
  await fieldShows(page, "verifyAccountNumberField", "123456789012");
  await keyboardNext(page, size, "ifscCodeField");
  // The IFSC is left short while the branch is typed: its two-line rule stays clear of the
  // caption over "Branch Name", then the code is finished.
  await page.keyboard.type("BAYS0", { delay: 30 });
  await fieldShows(page, "ifscCodeField", "BAYS0");
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await type(page, "branchNameField", "Bandra", size);
  const rule = phone(page).getByText("Please enter 11 alphanumeric characters, Fifth character must be 0(zero).", { exact: true }).first();
  const caption = view(page, "branchNameField").getByText("Branch Name", { exact: true }).first();
  const [text, below] = [await boxOnScreen(page, rule), await boxOnScreen(page, caption)];
  assert.ok(text && below && text.y + text.height <= below.y + 0.5, `the IFSC rule ends above "Branch Name": ${JSON.stringify({ text, below })}`);
  await shoot("bank-rule");
  await type(page, "ifscCodeField", "001234", size);
  await type(page, "branchLocationField", "Mumbai", size);
  // The last field typed brought the form's end, the cheque leaf, up above the keyboard's bar;
  // where it did not fit, the wheel over the form brings it up (the previous pages' forms stay
  // drawn aside).
  const leaf = await boxOnScreen(page, view(page, "chequeLeafImageView"));
  if (!leaf || leaf.y + leaf.height > size.height - 44) {
    await scrollOver(page, "branchLocationField", 800);
    await page.waitForTimeout(300);
  }
  await view(page, "chequeLeafImageView").click();
  await alertAction(page, "Gallery").waitFor();
  await shoot("cheque-sheet");
  await alertAction(page, "Gallery").click();
  await page.locator("#imagePickerFile").setInputFiles(chequeLeaf);
  await enabled(page, "nextButton");
  await shoot("bank");
  await inSight(page, size, "chequeLeafImageView", "previousButton", "nextButton");
  await next(page);

  // The review of all five pages, then the submission.
  await waitForView(page, "submitButton");
  for (const text of ["5 - 10 Lakhs", "Not Applicable", "NA", ...(residency ? ["Tax Residency Country 1", residency.country] : [])])
    await assert.doesNotReject(phone(page).getByText(text, { exact: true }).first().waitFor(), text);
  await shoot("review");
  // After a first sign-in Logout shares the bar's row with Submit instead of standing over it.
  const [logout, submit] = [await boxOnScreen(page, view(page, "logoutButton")), await boxOnScreen(page, view(page, "submitButton"))];
  assert.ok(Math.abs(logout.y - submit.y) < 1 && logout.x + logout.width <= submit.x + 0.5, "Logout beside Submit, to its left");
  await inSight(page, size, "logoutButton", "submitButton", shown(page, "Nominee Details"));
  // The bank's row lies below the fold of the small phone.
  const table = await view(page, "tableView").boundingBox();
  await page.mouse.move(table.x + table.width / 2, table.y + table.height / 2);
  await page.mouse.wheel(0, 600);
  await assert.doesNotReject(phone(page).getByText("Bayside Bank", { exact: true }).first().waitFor());
  await shoot("reviewBank");
  await inSight(page, size, shown(page, "BAYS0001234"), "submitButton", "logoutButton", "cancelButton", "backButton");
  assert.equal(await view(page, "saveButton").isVisible(), false, "no Save after a first sign-in");
  if (lostSubmission) {
    // The server makes the folio; its reply comes after the app has stopped waiting (45 s).
    await controlServer(walk.stack.server, "/__control/fail",
      { fault: "held", count: 1, path: "/api/v1/folio/createNewFolio", delayMs: 55000 });
    await view(page, "submitButton").click();
    await assert.doesNotReject(shown(page, unconfirmedSubmission).waitFor({ timeout: 70000 }));
    await shoot("submissionUnconfirmed");
    await alertAction(page, "OK").click();
    await inSight(page, size, "submitButton", "logoutButton");
  }
  if (lostSubmission === "cancel") {
    // The server made the folio: Cancel on the bank page goes on to it rather than offering to
    // cancel its creation.
    await view(page, "backButton").click();
    await waitForView(page, "chequeLeafImageView");
    await shoot("bankAfterLostSubmission");
    await view(page, "cancelButton").click();
  } else {
    await view(page, "submitButton").click();
  }

  await waitForView(page, "sipButton");
  assert.equal(await alertAction(page, "YES").count(), 0, "no offer to cancel the folio");
  await shoot("firstInvestment");
  await onScreen(page, size, "folioNumberLabel", "sipButton", "purchaseButton", "homeButton");
  const folioNumber = (await view(page, "folioNumberLabel").textContent()).replace("Folio Number", "").trim();
  assert.match(folioNumber, /^\d{8,}$/);

  if (first === "purchase") await leaveFirstPurchaseAtItsReview(page, size, shoot);
  else await leaveFirstSipAtItsFirstPage(page, size, shoot);
  await newFolioInUse(page, size, shoot, folioNumber);
  if (nominee) await newFolioServedWhole(page, size, shoot, folioNumber, { userId, nominee });
  return folioNumber;
}

// The profile shows the new folio as it was submitted: the holding, the tax status, the
// investor's contacts, FATCA and KYC from its pages, the bank as the default payout bank, and the
// nominee.
async function newFolioServedWhole(page, size, shoot, folioNumber, { userId, nominee }) {
  const investor = investors[userId];
  // From My Folios back to the tabs.
  await view(page, "backButton").click();
  await homeTabShown(page);
  await view(page, "tabBarItem3").click();
  await view(page, "folioDetailButton").click();
  await page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: folioNumber }).first().click();
  await waitForView(page, "holdingModeLabel");
  const labels = { holdingModeLabel: "Single", taxStatusLabel: "Individual", emailLabel: investor.email, mobileLabel: investor.mobile,
    fatcaLabel: "FATCA Compliant", kycStatusLabel: "Complete" };
  for (const [label, text] of Object.entries(labels))
    await assert.doesNotReject(view(page, label).getByText(text, { exact: true }).waitFor(), `${label} shows ${text}`);
  await shoot("newFolioDetails");
  await inSight(page, size, "holdingModeLabel", "taxStatusLabel", "emailLabel", "mobileLabel", "kycStatusLabel");

  await view(page, "payoutBankButton").click();
  await assert.doesNotReject(phone(page).getByText("1. Bayside Bank (Default)").waitFor());
  assert.equal(await phone(page).getByText("No Data Found").count(), 0);
  await shoot("newFolioPayoutBanks");
  await view(page, "backButton").click();
  await waitForView(page, "holdingModeLabel");
  await view(page, "nomineeButton").click();
  await assert.doesNotReject(phone(page).getByText(`1. ${nominee.name}`).waitFor());
  assert.equal(await phone(page).getByText("No Nominee Found").count(), 0);
  await shoot("newFolioNominees");
  await view(page, "backButton").click();
  await waitForView(page, "holdingModeLabel");
}

// From the home tab the new folio is the investor's like any other: "+" → Purchase takes it as
// its list arrives (the one active folio), and My Folios lists it.
async function newFolioInUse(page, size, shoot, folioNumber) {
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await tableRow(page, "Purchase").click();
  await waitForView(page, "folioTextField");
  await fieldShows(page, "folioTextField", folioNumber);
  await shoot("purchaseOffersNewFolio");
  await onScreen(page, size, "folioTextField", "proceedButton", "homeButton");
  await view(page, "homeButton").click();
  await homeTabShown(page);

  await view(page, "myFoliosTile").click();
  await assert.doesNotReject(tableRow(page, folioNumber).waitFor());
  await shoot("myFolios");
  await inSight(page, size, tableRow(page, folioNumber));
  assert.equal(await phone(page).getByText("Something went wrong", { exact: false }).count(), 0, "no failure shown");
  await checkFit(page, `folio-${size.width}-myFolios`);
}

// After a first sign-in the first investment lies on the sign-in stack: leaving it shows the home
// tab with its bar, never the landing screen.
async function homeTabAfterFirstInvestment(page, size, shoot, step) {
  await homeTabShown(page);
  assert.equal(await phone(page).getByText("Login", { exact: true }).count(), 0, "not the landing screen");
  await onScreen(page, size, "tabBarItem0", "myFoliosTile");
  await shoot(step);
  await checkFit(page, `folio-${size.width}-${step}`);
}

// A first purchase in the new folio, direct, to its review; Cancel → YES.
async function leaveFirstPurchaseAtItsReview(page, size, shoot) {
  await view(page, "purchaseButton").click();
  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await next(page, "Review");
  await view(page, "listButton").click();
  const scheme = "ZORV Large Cap Fund - Growth";
  await page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: scheme }).first().click();
  await waitForView(page, "amountTextField");
  await type(page, "amountTextField", "5000", size);
  await next(page);
  // Inside the NAV window the notice comes first.
  await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
  if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText(scheme).first().waitFor());
  await shoot("firstPurchaseReview");
  await view(page, "cancelButton").click();
  await alertAction(page, "YES").click();
  await homeTabAfterFirstInvestment(page, size, shoot, "homeAfterPurchaseCancel");
}

// A first SIP in the new folio opens on the SIP wizard's first page; its Cancel → YES.
async function leaveFirstSipAtItsFirstPage(page, size, shoot) {
  await view(page, "sipButton").click();
  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "distributorNoButton");
  await shoot("firstSip");
  await view(page, "cancelButton").click();
  await alertAction(page, "YES").click();
  await homeTabAfterFirstInvestment(page, size, shoot, "homeAfterSipCancel");
}

test("a new investor creates a folio, loses its submission's answer, and Cancel goes on to the folio", async () => {
  const app = await walk.stack.startApp({ settings: pastIntroduction });
  const size = { width: 375, height: 812 };
  const folioNumber = await createFolio(walk.browser.page, app.url,
    { userId: "new.investor", size, shoot: screenshotter(walk.browser.page, "folio"), first: "purchase", lostSubmission: "cancel", unconfirmedSave: true,
      nominee: { name: "Meera Mehta", dob: "05 03 1990", relation: "Spouse", address: "4 Hill Road", city: "Pune" } });
  assert.equal(folioNumber, firstFolioNumber);

  const logged = await folioRequests(walk.stack.server);
  const saves = logged.filter((entry) => entry.path === "saveFolio");
  assert.equal(saves.length, 7, "one save per page, the first twice (its answer unreadable), then Cancel's look at the draft");
  assert.equal("id" in saves[0].body, false, "the first save starts a folio");
  assert.equal("id" in saves[1].body, false, "the unconfirmed save brought no id");
  const id = saves[2].body.id;
  assert.ok(id, "later saves carry the id the first answered one got");
  for (const save of saves.slice(2)) assert.equal(save.body.id, id);
  assert.deepEqual(saves.map((save) => save.body.newFolioComplete), [false, false, false, false, false, true, true]);
  const submitted = logged.filter((entry) => entry.path === "createNewFolio");
  assert.equal(submitted.length, 1, "Cancel sends no second submission");
  assert.equal(submitted[0].body.id, id);
  assert.deepEqual(logged.slice(-2).map((entry) => entry.path), ["createNewFolio", "saveFolio"], "Cancel asks after the submission");
});

test("a new investor resumes a saved folio on a small phone and submits it again after its reply is lost", async () => {
  const small = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  const size = { width: 320, height: 568 };
  const before = (await folioRequests(walk.stack.server)).length;
  const residency = { country: "United Kingdom", type: "Tax Identification Number", number: "GB123456789" };
  // The submission's reply is lost: Submit again reaches the folio the first one made.
  await createFolio(walk.browser.page, small.url, { userId: "resume.investor", resumed: true, residency, backAndForth: true, size,
    shoot: screenshotter(walk.browser.page, "folio-small"), first: "sip", lostSubmission: "again", unconfirmedSave: true });
  const logged = (await folioRequests(walk.stack.server)).slice(before);
  const saves = logged.filter((entry) => entry.path === "saveFolio");
  assert.equal(saves.length, 7, "income twice (the first unconfirmed), FATCA, tax residency twice, nominee, bank");
  for (const save of saves) assert.equal(save.body.id, "NF-SAVED-2", "every save updates the saved folio");
  const submitted = logged.filter((entry) => entry.path === "createNewFolio");
  assert.deepEqual(submitted.map((entry) => entry.body.id), ["NF-SAVED-2", "NF-SAVED-2"], "the same draft submitted twice");
  // From the tax page on (after the income page's two saves and FATCA's), Previous included, every save and both submissions declare the residency.
  const declared = { countryName: "GB", taxIdType: "TIN", taxIdNumber: residency.number };
  for (const { body } of [...saves.slice(3), ...submitted]) {
    assert.deepEqual(body.soleApplicantDetail.payOutsideIndiaAddresses, [declared]);
    assert.equal(body.soleApplicantDetail.payTaxInIndia, false);
  }
});

// A photo of `width`×`height` whose size tells it from the others.
async function photoOf(page, width, height) {
  const base64 = await page.evaluate(async ([w, h]) => {
    const canvas = Object.assign(document.createElement("canvas"), { width: w, height: h });
    const context = canvas.getContext("2d");
    context.fillStyle = "#d8e4ec";
    context.fillRect(0, 0, w, h);
    context.fillStyle = "#24435a";
    context.fillRect(w / 10, h / 3, (w * 8) / 10, h / 8);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    return new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result).split(",")[1]);
      reader.readAsDataURL(blob);
    });
  }, [width, height]);
  return { name: `leaf-${width}x${height}.png`, mimeType: "image/png", buffer: Buffer.from(base64, "base64") };
}

// A draft's row reads the day of its last save.
function dayText(daysAgo) {
  const day = new Date(Date.now() - daysAgo * 86400000);
  const month = day.toLocaleString("en-US", { month: "short", timeZone: "UTC" });
  return `${String(day.getUTCDate()).padStart(2, "0")}-${month}-${day.getUTCFullYear()}`;
}

// The demo investor's draft last saved `daysAgo`, from the saved items, walked to its bank page.
async function resumeToBankPage(page, size, daysAgo) {
  await view(page, "savedItemsTile").click();
  const draft = page.locator('#phone [data-type="TableViewCell"]').filter({ has: page.locator('[data-name="editButton"]') })
    .filter({ hasText: "(Individual)" }).filter({ hasText: dayText(daysAgo) }).first();
  await draft.locator('[data-name="editButton"]').click();
  await waitForView(page, "taxStatusField");
  await next(page);
  await waitForView(page, "noneButton");
  // What this page lacks is filled in; the bank page is the one walked.
  await view(page, "noneButton").click();
  await pick(page, "countryTextField", "India");
  if (!(await view(page, "cityTextField").locator("input").inputValue())) await type(page, "cityTextField", "Mumbai", size);
  await pick(page, "addressTextField", "Residential");
  await next(page);
  await assert.doesNotReject(phone(page).getByText("3/5 Steps").first().waitFor());
  await next(page); // no foreign tax residency, as saved
  await alertAction(page, "OK").click(); // the nominee page's notice
  await next(page, "Review");
  await alertAction(page, "OK").click(); // the bank page's notice
  await fieldShows(page, "ifscCodeField", "BAYS0001234");
}

// The wheel over the bank page's form brings up its end, where the photo is.
async function toTheLeaf(page, size) {
  for (let tries = 0; tries < 5; ++tries) {
    const leaf = await boxOnScreen(page, view(page, "chequeLeafImageView"));
    if (leaf && leaf.y + leaf.height <= size.height - 100) break;
    const form = await view(page, "formScrollView").boundingBox();
    await page.mouse.move(form.x + form.width / 2, form.y + 40);
    await page.mouse.wheel(0, 300);
    await page.waitForTimeout(400);
  }
  await inSight(page, size, "chequeLeafImageView");
}

// Waits until the photo box shows a picture of this size, the camera and caption gone.
async function leafShown(page, width, height) {
  await page.waitForFunction(([w, h]) => {
    const img = document.querySelector('#phone [data-name="chequeLeafImageView"] img');
    return img && img.complete && img.naturalWidth === w && img.naturalHeight === h;
  }, [width, height]);
  assert.equal(await view(page, "chequeLeafPlaceholder").isVisible(), false, "no camera over the photo");
}

// The names of the cheque leaves the app has fetched so far.
async function leavesFetched(server) {
  return (await serverLog(server)).filter((entry) => entry.method === "GET" && entry.path.includes("/folio/chequeLeaf/files/"))
    .map((entry) => entry.path.split("/").pop());
}

// Photographs a leaf on the bank page, from a file, and waits for its upload.
async function photograph(page, photo) {
  await view(page, "chequeLeafImageView").click();
  await alertAction(page, "Gallery").click();
  await page.locator("#imagePickerFile").setInputFiles(photo);
  await page.waitForFunction(() => document.querySelector('#phone [data-name="imageUploadStatusLabel"]')?.textContent.includes("Saved"));
}

// A resumed draft shows the leaf it saved, fetched from the address it names: the demo investor's
// fixture draft on the tall phone; there a leaf photographed before the review (saved) and one
// after it (left with Cancel), then the draft resumed shows the saved one; again on the small phone.
test("a resumed draft shows the cheque leaf it saved, on both phones", async () => {
  const { page } = walk.browser;
  const server = walk.stack.server;
  const savedLeaf = (body) => body.bankDetails.chequeLeaf.split("/").pop();
  const reviewed = { width: 300, height: 120 };

  const tall = { width: 375, height: 812 };
  let app = await walk.stack.startApp({ name: "leaf-tall", settings: pastIntroduction });
  let shoot = screenshotter(page, "leaf-tall");
  await signIn(page, app.url, demoInvestor);
  await waitForView(page, "savedItemsTile", 20000);
  const fetchedBefore = (await leavesFetched(server)).length;
  const fixtureDraft = readFixture("savedFolio").savedFolios.find((entry) => entry.folio.id === "NF-SAVED-1");
  await resumeToBankPage(page, tall, fixtureDraft.daysAgo);
  // What a saved draft does not keep is entered again.
  await pick(page, "accountTypeField", "Savings");
  await type(page, "verifyAccountNumberField", "123456789012", tall);
  await toTheLeaf(page, tall);
  await leafShown(page, 360, 160);
  await shoot("fixtureLeaf");
  assert.equal((await leavesFetched(server)).length, fetchedBefore + 1, "the saved leaf asked for once");

  // Photographed, saved with the review, photographed again and left: the review's leaf is the draft's.
  await photograph(page, await photoOf(page, reviewed.width, reviewed.height));
  await next(page);
  await waitForView(page, "submitButton");
  const saves = (await folioRequests(server)).filter((entry) => entry.path === "saveFolio");
  const reviewedLeaf = savedLeaf(saves[saves.length - 1].body);
  await view(page, "backButton").click();
  await view(page, "submitButton").waitFor({ state: "hidden" });
  await page.waitForTimeout(400); // the review goes
  await toTheLeaf(page, tall);
  await photograph(page, await photoOf(page, 200, 200));
  await view(page, "cancelButton").click();
  await alertAction(page, "YES").click();
  // Back on the saved items, and home, so that they are listed afresh.
  await assert.doesNotReject(shown(page, /^Drafted Folio \(\d+\)$/).waitFor());
  await view(page, "backButton").click();
  await waitForView(page, "savedItemsTile");
  await resumeToBankPage(page, tall, 0);
  await toTheLeaf(page, tall);
  await leafShown(page, reviewed.width, reviewed.height);
  await shoot("reviewedLeaf");
  assert.equal((await leavesFetched(server)).pop(), reviewedLeaf, "the leaf the review saved");

  const small = { width: 320, height: 568 };
  app = await walk.stack.startApp({ name: "leaf-small", settings: pastIntroduction, screen: "320x568" });
  shoot = screenshotter(page, "leaf-small");
  await signIn(page, app.url, demoInvestor);
  await waitForView(page, "savedItemsTile", 20000);
  await resumeToBankPage(page, small, 0);
  await toTheLeaf(page, small);
  await leafShown(page, reviewed.width, reviewed.height);
  await shoot("reviewedLeaf");
  await inSight(page, small, "chequeLeafImageView", "previousButton", "nextButton");
});

// From the home tab, "+" → Purchase → Create New Folio, through the income, FATCA and tax
// residency pages to the nominee page, past its notice.
async function toNomineePage(page, size) {
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  await phone(page).locator('[data-type="TableViewCell"]').filter({ has: page.getByText("Purchase", { exact: true }) }).first().click();
  await waitForView(page, "newFolioButton");
  await view(page, "newFolioButton").click();
  await waitForView(page, "taxStatusField");
  await pick(page, "taxStatusField", "Individual");
  await pick(page, "occupationField", "Service");
  await pick(page, "grossAnnualIncomeField", "5 - 10 Lakhs");
  await next(page);
  await assert.doesNotReject(phone(page).getByText("2/5 Steps").first().waitFor());
  await view(page, "noneButton").click();
  await pick(page, "countryTextField", "India");
  await type(page, "cityTextField", "Pune", size);
  await pick(page, "addressTextField", "Residential");
  await next(page);
  await assert.doesNotReject(phone(page).getByText("3/5 Steps").first().waitFor());
  await view(page, "noButton").click();
  await next(page);
  await assert.doesNotReject(phone(page).getByText("4/5 Steps").first().waitFor());
  await alertAction(page, "OK").click();
  await view(page, "yesButton").click();
  await waitForView(page, "addFirstNomineeButton");
}

// A double click on "+ Add Nominee": the first press opens the add form, and the second, made on
// the nominee page, does not land on the form's field that now lies under the pointer (its
// Relationship wheel would rise and its Done set a relation nobody chose).
for (const screen of ["375x812", "320x568"]) {
  test(`a double click on + Add Nominee opens its form and nothing in it, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `nominee-${screen}`, settings: pastIntroduction, screen });
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    const shoot = screenshotter(page, `folio-nominee-double-click-${screen}`);
    await signIn(page, app.url);
    await waitForView(page, "savedItemsTile", 20000);
    await toNomineePage(page, size);
    await shoot("nominee-page");
    const box = await view(page, "addFirstNomineeButton").boundingBox();
    // The second press comes once the page has drawn the form (still well within a double click).
    await doubleClick(page, view(page, "addFirstNomineeButton"), 150);
    await waitForView(page, "nomineeNameField");
    await page.waitForTimeout(400); // the presentation, and any press it let through
    await shoot("form");
    const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest("[data-name]")?.dataset.name,
      [box.x + box.width / 2, box.y + box.height / 2]);
    // Where the form's rows keep their warnings' room, the point may fall between two fields.
    assert.ok(["relationWithApplicantField", "formScrollView"].includes(under), `the second press lay on the form (${under})`);
    assert.equal(await page.locator('#phone [data-type="PickerView"]').count(), 0, "no wheel rose");
    assert.equal(await page.locator('#keyboard').textContent(), "", "no field is edited");
    for (const field of ["nomineeNameField", "proportionField", "relationWithApplicantField"])
      assert.equal(await view(page, field).locator("input").inputValue(), "", `${field} is empty`);
    await inSight(page, size, "nomineeNameField", "proportionField", "relationWithApplicantField");
    await sheetBarBelowStatusBand(page, "navTitleLabel");
  });
}
