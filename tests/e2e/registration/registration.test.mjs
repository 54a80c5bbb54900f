// A new investor registers from the login screen: PAN and KYC, a suggested user ID and a
// password, the demo OTP, the success page; then signs in with the new user ID and the demo OTP
// and reaches folio creation's first screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  boxOnScreen, doubleClick, inSight, openBrowser, pastIntroduction, readFixture, screenshotter, serverLog, startStack, typeInto, view,
  waitForDrawn, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const registry = readFixture("registration");
const newInvestor = registry.kyc.find((entry) => entry.kycVerified);
const folioHolder = registry.existingInvestors[0];
const password = "Abcd@123";

let browser;
const stacks = [];

// A stand-in server and the app against it, on a phone of `screen` size; a fresh install that
// has seen the introduction, so it opens signed out.
async function startStackOn(screen) {
  const stack = await startStack("pw-e2e-registration");
  stacks.push(stack);
  const app = await stack.startApp({ settings: pastIntroduction, screen });
  return { ...stack, app };
}

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  for (const stack of stacks) await stack.stop();
});

// A label takes no touch: the tap lands on the screen's view under it, which ends editing.
const tapBeside = (page, name) => view(page, name).click({ force: true });

const shown = (page, text) => page.locator("#phone").getByText(text, { exact: true }).first().waitFor();

// No two of these views overlap, and each lies on the screen.
async function assertLaidOut(page, names, screen = { width: 375, height: 812 }) {
  const boxes = [];
  for (const name of names) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box, `${name} is drawn`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.width + 0.5 && box.y + box.height <= screen.height + 0.5,
      `${name} lies on the screen`);
    boxes.push([name, box]);
  }
  for (let i = 0; i < boxes.length; i += 1) {
    for (let j = i + 1; j < boxes.length; j += 1) {
      const [a, p] = boxes[i];
      const [b, q] = boxes[j];
      const apart = p.x + p.width <= q.x + 0.5 || q.x + q.width <= p.x + 0.5 || p.y + p.height <= q.y + 0.5 || q.y + q.height <= p.y + 0.5;
      assert.ok(apart, `${a} and ${b} do not overlap`);
    }
  }
}

// The login screen as it opens: every link lies on the screen, no scroll needed, so a new
// investor sees the way to register.
async function assertLinksInSight(page, screen) {
  await view(page, "registerButton").waitFor({ state: "attached" });
  for (const name of ["forgotIDButton", "unlockIdButton", "forgotFolioButton", "createUserIdButton", "registerButton"]) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box && box.x >= 0 && box.x + box.width <= screen.width + 0.5 && box.y + box.height <= screen.height + 0.5,
      `${name} lies on the screen: ${JSON.stringify(box)}`);
  }
}

// Each step of the registration's stepper takes one line of text.
async function assertStepsOnOneLine(page) {
  for (const name of ["kycStatusLabel", "createAccountLabel", "confirmationLabel"]) {
    const span = view(page, name).locator(".text > span");
    const lines = await span.evaluate((node) => node.getBoundingClientRect().height / parseFloat(getComputedStyle(node).lineHeight));
    assert.ok(lines < 1.5, `${name} takes one line, not ${lines.toFixed(2)}`);
  }
}

// The box of the view drawing `text` (inside the view named `within`, if given).
async function textViewBox(page, text, within) {
  const scope = within ? view(page, within) : page.locator("#phone");
  const span = scope.getByText(text, { exact: true }).first();
  await span.waitFor();
  return boxOnScreen(page, span.locator("xpath=ancestor::*[contains(concat(' ', @class, ' '), ' view ')][1]"));
}

// Three characters typed into Password, then into Confirm Password, as a person would: the
// rule's message under Password stands clear of the caption over the filled confirmation, and
// Confirm Password stays where it was. The characters are then deleted again.
async function passwordTooShort(page, shoot) {
  const confirmBelow = async () => (await boxOnScreen(page, view(page, "confirmPasswordTextField"))).y
    - (await boxOnScreen(page, view(page, "passwordTextField"))).y;
  const calm = await confirmBelow();
  await typeInto(page, "passwordTextField", "Abc");
  await textViewBox(page, "Minimum Length of Password should be 8");
  assert.equal(await confirmBelow(), calm, "Confirm Password moved as the password's rule showed");
  await typeInto(page, "confirmPasswordTextField", "Abc");
  await tapBeside(page, "mobileNumberLabel");
  const rule = await textViewBox(page, "Minimum Length of Password should be 8");
  const caption = await textViewBox(page, "Confirm Password", "confirmPasswordTextField");
  await shoot("password-too-short");
  assert.ok(rule.y + rule.height <= caption.y + 0.5, `the password rule (${JSON.stringify(rule)}) stands above the confirmation's caption (${JSON.stringify(caption)})`);
  for (const name of ["passwordTextField", "confirmPasswordTextField"]) {
    await view(page, name).locator("input").click();
    for (let i = 0; i < 3; i += 1) await page.keyboard.press("Backspace");
    await page.waitForFunction((field) => document.querySelector(`[data-name="${field}"] input`)?.value === "", name);
  }
  assert.equal(await confirmBelow(), calm, "Confirm Password moved as the password's rule cleared");
}

// A person double-clicks each button that sends or moves a step: each request goes once.
async function sentOnce(server, since) {
  const counts = {};
  for (const entry of (await serverLog(server)).slice(since)) counts[entry.path] = (counts[entry.path] || 0) + 1;
  for (const [route, count] of Object.entries(counts)) assert.equal(count, 1, `${route} sent ${count} times`);
}

// From the landing screen through the three steps to the success page, double-clicking each
// step's action; returns the user ID.
async function register(page, shoot, screen, server) {
  await waitForDrawn(page, 1);
  await view(page, "loginButton").waitFor({ state: "attached" });
  await view(page, "loginButton").click();
  await assertLinksInSight(page, screen);
  await shoot("login");
  await view(page, "registerButton").click();

  // Step 1: the PAN is checked while it is typed; the date comes from the picker.
  await waitForView(page, "panTextField");
  await typeInto(page, "panTextField", newInvestor.pan);
  await shown(page, "Pan is valid");
  const dobAtRest = await boxOnScreen(page, view(page, "dobTextField"));
  await view(page, "dobTextField").locator("input").click();
  // Keys typed at the field itself change nothing: its date comes from the picker.
  await page.keyboard.type("01011990abc", { delay: 20 });
  const picker = view(page, "dobDatePicker").locator("input");
  await picker.waitFor({ state: "visible" });
  assert.match(await view(page, "dobTextField").locator("input").inputValue(), /^\d{2}-[A-Z][a-z]{2}-\d{4}$/);
  // Typed into the picker day first, digit by digit, as a person would: a year on its way
  // (1, 19, 199) picks nothing.
  await picker.click();
  await page.keyboard.type("01 01 1990", { delay: 20 });
  await page.waitForFunction(() => document.querySelector('[data-name="dobTextField"] input')?.value === "01-Jan-1990");
  // The date stands above the picker and its bar where it stood, on both phones: the wheel moves
  // the page no farther than its field needs, so nothing moved and PAN stays in sight.
  await inSight(page, screen, "dobTextField", "panTextField");
  assert.equal((await boxOnScreen(page, view(page, "dobTextField"))).y, dobAtRest.y, "the page stays");
  await shoot("date-picker");
  await page.locator("#keyboard .autotoolbar .done").click(); // the keyboard bar's Done closes the picker
  await view(page, "dobDatePicker").waitFor({ state: "detached" });
  assert.equal(await view(page, "dobTextField").locator("input").inputValue(), "01-Jan-1990");
  assert.equal(await page.locator("#phone").getByText("Registration is not allowed for minor").count(), 0);
  await view(page, "termsButton").click();
  await assertLaidOut(page, ["homeButton", "kycStatusLabel", "createAccountLabel", "confirmationLabel", "panTextField",
    "dobTextField", "calenderButton", "termsButton", "acceptLabel", "termsLinkButton", "verifyKYCButton", "cancelButton"], screen);
  await shoot("kyc");
  const start = (await serverLog(server)).length;
  await doubleClick(page, view(page, "verifyKYCButton"));
  await waitForView(page, "createAccountButton");
  await shoot("kyc-verified");

  // Step 2: the suggested user ID and a password.
  await assertLaidOut(page, ["createAccountButton", "termsLinkButton"], screen);
  await doubleClick(page, view(page, "createAccountButton"));
  await waitForView(page, "userIdTextField");
  const suggested = await view(page, "userIdTextField").locator("input").inputValue();
  assert.match(suggested, /^priya\.nair/);
  await shown(page, newInvestor.emailId);
  await passwordTooShort(page, shoot);
  await typeInto(page, "passwordTextField", password);
  await typeInto(page, "confirmPasswordTextField", password);
  await tapBeside(page, "mobileNumberLabel"); // closes the keyboard
  await shoot("create-account");
  await assertLaidOut(page, ["homeButton", "mobileNumberLabel", "emailLabel", "userIdTextField", "editButton",
    "passwordTextField", "passwordHintButton", "confirmPasswordTextField", "submitButton"], screen);
  await view(page, "passwordHintButton").click();
  await page.locator("#phone").getByText("number and symbol out @, $, _, !.", { exact: false }).first().waitFor();
  await shoot("password-rules");
  await page.locator('#phone [data-identifier="OK"]').first().click();
  await doubleClick(page, view(page, "submitButton"));

  // Step 3: the demo OTP.
  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", investor.otp);
  await tapBeside(page, "otpInfoLabel");
  await assertLaidOut(page, ["homeButton", "otpInfoLabel", "optTextField", "resendButton", "submitButton"], screen);
  await assertLaidOut(page, ["kycStatusLabel", "createAccountLabel", "confirmationLabel"], screen);
  await assertStepsOnOneLine(page);
  await shoot("otp");
  await doubleClick(page, view(page, "submitButton"));
  await waitForView(page, "proceedToLoginButton");
  await assertLaidOut(page, ["titleLabel", "successMessageLabel", "proceedToLoginButton"], screen);
  await shoot("success");
  await sentOnce(server, start);
  await view(page, "proceedToLoginButton").click();
  await view(page, "loginButton").waitFor({ state: "attached" });
  return suggested;
}

test("a new investor registers from the login screen and signs in to folio creation", async () => {
  const { page } = browser;
  const { app, server } = await startStackOn();
  await page.goto(app.url);
  const suggested = await register(page, screenshotter(page, "registration"), { width: 375, height: 812 }, server);

  // Back on the landing screen: the new user ID signs in, and a first-time new investor is
  // taken to folio creation.
  const shoot = screenshotter(page, "registration-signin");
  await waitForView(page, "loginButton");
  await view(page, "loginButton").click();
  await waitForView(page, "userNameTextField");
  await typeInto(page, "userNameTextField", suggested);
  await typeInto(page, "passwordTextField", password);
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", investor.otp);
  await view(page, "submitButton").click();
  await waitForView(page, "skipButton");
  await view(page, "skipButton").click();
  await waitForView(page, "selfButton", 20000);
  await shown(page, "Create a Folio");
  await shoot("folio-creation");
});

test("the registration screens fit a 320 × 568 phone", async () => {
  const { page } = browser;
  const { app, server } = await startStackOn("320x568");
  await page.goto(app.url);
  await register(page, screenshotter(page, "registration-320x568"), { width: 320, height: 568 }, server);
});

test("a folio holder creates a user ID on a 320 × 568 phone", async () => {
  const { page } = browser;
  const screen = { width: 320, height: 568 };
  const shoot = screenshotter(page, "create-user-id-320x568");
  const { app, server } = await startStackOn("320x568");
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  await view(page, "loginButton").waitFor({ state: "attached" });
  await view(page, "loginButton").click();
  await assertLinksInSight(page, screen);
  await view(page, "createUserIdButton").click();
  const start = (await serverLog(server)).length;

  await waitForView(page, "folioNoTextField");
  await typeInto(page, "folioNoTextField", folioHolder.folioNo);
  await typeInto(page, "accNoTextField", folioHolder.bankAccountNo);
  await typeInto(page, "panTextField", folioHolder.pan.toLowerCase());
  await tapBeside(page, "acceptLabel");
  await view(page, "termsButton").click();
  await assertLaidOut(page, ["cancelButton", "titleLabel", "homeButton", "folioNoTextField", "accNoTextField", "panTextField",
    "termsButton", "acceptLabel", "termsLinkButton", "verifyButton"], screen);
  await shoot("verify");
  await doubleClick(page, view(page, "verifyButton"));

  await waitForView(page, "userIdTextField");
  await page.waitForFunction(() => document.querySelector('[data-name="userIdTextField"] input')?.value === "vikram.singh");
  await passwordTooShort(page, shoot);
  await typeInto(page, "passwordTextField", password);
  await typeInto(page, "confirmPasswordTextField", password);
  await tapBeside(page, "mobileNumberLabel");
  await assertLaidOut(page, ["cancelButton", "titleLabel", "homeButton", "mobileNumberLabel", "emailLabel", "userIdTextField",
    "editButton", "passwordTextField", "passwordHintButton", "confirmPasswordTextField", "submitButton"], screen);
  await shoot("user-id");
  await doubleClick(page, view(page, "submitButton"));

  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", investor.otp);
  await tapBeside(page, "otpInfoLabel");
  await assertLaidOut(page, ["titleLabel", "homeButton", "otpInfoLabel", "optTextField", "resendButton", "submitButton"], screen);
  await shoot("otp");
  await doubleClick(page, view(page, "submitButton"));
  await waitForView(page, "proceedToLoginButton");
  await sentOnce(server, start);
  await view(page, "proceedToLoginButton").click();
  await view(page, "loginButton").waitFor({ state: "attached" });
});
