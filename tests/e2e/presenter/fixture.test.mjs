// The page drawing the fixture screen: views at their frames with their fonts and colours,
// typing through the field's filter, an alert, table rows, a picker and a toast.
import assert from "node:assert/strict";
import http from "node:http";
import { after, before, test } from "node:test";
import { boxOnScreen, clickInText, openBrowser, screenshotter, startFixtureApp, stopProcess, view, waitForDrawn } from "../support.mjs";

let app;
let browser;

before(async () => {
  app = await startFixtureApp();
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  await stopProcess(app && app.child);
});

test("a person uses the fixture screen with the mouse and the keyboard", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "fixture");
  await page.goto(app.url);
  await waitForDrawn(page, 1);

  // Drawn at its frame, in its face and colour.
  const title = view(page, "titleLabel");
  await assert.doesNotReject(title.getByText("Welcome to ZORV").waitFor());
  assert.deepEqual(await boxOnScreen(page, title), { x: 20, y: 60, width: 335, height: 30 });
  const titleText = title.locator(".text");
  assert.match(await titleText.evaluate((node) => getComputedStyle(node).fontFamily), /Roboto-Medium/);
  assert.equal(await titleText.evaluate((node) => getComputedStyle(node).color), "rgb(26, 60, 110)");
  assert.equal(await page.evaluate(() => document.fonts.check('22px "Roboto-Medium"')), true);
  const greet = view(page, "greetButton");
  assert.equal(await greet.evaluate((node) => getComputedStyle(node).backgroundColor), "rgb(232, 84, 47)");
  assert.equal(await greet.evaluate((node) => getComputedStyle(node).borderRadius), "8px");
  await shoot("first-screen");

  // Typing goes through the field's filter: the digit is refused; the PIN shows dots only.
  const name = view(page, "nameField").locator("input");
  await name.click();
  await page.keyboard.type("An3ne", { delay: 20 });
  await assert.doesNotReject(page.waitForFunction(() => document.querySelector('[data-name="nameField"] input').value === "Anne"));
  // Selected whole and deleted, then typed again briskly: each key lands, none clears the last.
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("Anne", { delay: 20 });
  await assert.doesNotReject(page.waitForFunction(() => document.querySelector('[data-name="nameField"] input').value === "Anne"));
  // A paste is one edit: a name with a digit is refused whole, and the text it was pasted over
  // stays selected; a paste the filter takes lands whole, at the caret.
  const paste = (text) =>
    name.evaluate((input, data) => input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertFromPaste", data, cancelable: true })), text);
  const nameShows = (text) => page.waitForFunction((held) => document.querySelector('[data-name="nameField"] input').value === held, text);
  await page.keyboard.press("Control+A");
  await paste("R2vi");
  await page.keyboard.press("End");
  await paste(" Roy");
  await assert.doesNotReject(nameShows("Anne Roy"));
  // Keys go where the caret is: a word double-clicked is replaced by what is typed; a digit the
  // filter refuses mid-text leaves the caret where it was, and the next letter goes there.
  await clickInText(page, name, 5, 8, 2);
  assert.deepEqual(await name.evaluate((input) => [input.selectionStart, input.selectionEnd]), [5, 8], "the word is selected");
  await page.keyboard.type("Lee", { delay: 20 });
  await assert.doesNotReject(nameShows("Anne Lee"));
  await clickInText(page, name, 4);
  await page.keyboard.type("5x", { delay: 20 });
  await assert.doesNotReject(nameShows("Annex Lee"));
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Delete");
  await assert.doesNotReject(nameShows("AnneLee"));
  await page.keyboard.press("Control+A");
  await paste("Anne");
  await assert.doesNotReject(nameShows("Anne"));
  const pin = view(page, "pinField").locator("input");
  assert.equal(await pin.getAttribute("type"), "password");
  await pin.click();
  await page.keyboard.type("12345", { delay: 20 });
  await assert.doesNotReject(page.waitForFunction(() => document.querySelector('[data-name="pinField"] input').value === "\u2022".repeat(4)));
  await shoot("typed");
  await page.getByRole("button", { name: "Done" }).click();

  // The alert covers the screen; its action answers.
  await greet.click();
  await assert.doesNotReject(page.getByText("Say hello to Anne?").waitFor());
  await shoot("alert");
  await page.locator(`#phone [data-name="alertAction"][data-identifier="OK"]`).click();
  await assert.doesNotReject(view(page, "greetingLabel").getByText("Hello, Anne!").waitFor());
  await shoot("greeted");

  // Rows: a click selects, the wheel scrolls the table.
  await page.locator(`#phone [data-type="TableViewCell"]`, { hasText: /Fund 3(?!\d)/ }).click();
  await assert.doesNotReject(view(page, "greetingLabel").getByText("Selected Fund 3").waitFor());
  await view(page, "fundTable").hover();
  await page.mouse.wheel(0, 440);
  await assert.doesNotReject(page.locator("#phone").getByText("Fund 15", { exact: true }).waitFor());
  await shoot("scrolled");

  // The plan field shows its picker where the keyboard would be.
  const plan = view(page, "planField").locator("input");
  await plan.click();
  await assert.doesNotReject(page.locator("#keyboard .picker .row", { hasText: "Dividend" }).waitFor());
  // Its rows stand in from the screen's sides, clear of the phone's rounded corners.
  for (const row of await page.locator("#keyboard .picker .row").all()) {
    const box = await boxOnScreen(page, row);
    assert.ok(box.x >= 16 && box.x + box.width <= 375 - 16, `a picker row inset from the sides: ${JSON.stringify(box)}`);
  }
  await shoot("picker");
  await page.locator("#keyboard .picker .row", { hasText: "Dividend" }).click();
  await assert.doesNotReject(page.waitForFunction(() => document.querySelector('[data-name="planField"] input').value === "Dividend"));
  await page.getByRole("button", { name: "Done" }).click();
  // A double click on it selects nothing, as it opens the wheel and as it is edited: its text is
  // the wheel's, with no caret; no text is selected but in the field being edited.
  await page.waitForFunction(() => !document.querySelector("#keyboard .picker"));
  for (const round of ["opening the wheel", "with the wheel up"]) {
    await clickInText(page, plan, 0, 8, 2);
    await page.locator("#keyboard .picker").waitFor();
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.getSelection().toString()), "", round);
    assert.equal(await plan.evaluate((input) => input.selectionEnd - input.selectionStart), 0, `nothing selected in the field, ${round}`);
  }
  await shoot("picker-double-clicked");
  // The mouse wheel turns it: where the column comes to rest the row at its band is chosen, as a
  // click on it would be, with no Done; past its end the column rests on its last row.
  const planShows = (text) => page.waitForFunction((held) => document.querySelector('[data-name="planField"] input').value === held, text);
  for (const [dy, plan] of [[32, "Bonus"], [-400, "Growth"]]) {
    await page.locator("#keyboard .picker .component").hover();
    await page.mouse.wheel(0, dy);
    await assert.doesNotReject(planShows(plan), `turned by ${dy}: ${plan}`);
  }
  await page.getByRole("button", { name: "Done" }).click();

  // A date typed into the date wheel digit by digit: the page reports the year as it grows
  // (0001, 0019, 0199), which the picker refuses, and the wheel keeps the focus until 1990.
  await view(page, "birthField").locator("input").click();
  const wheel = view(page, "birthDatePicker").locator("input");
  await wheel.waitFor({ state: "visible" });
  await wheel.focus();
  await page.keyboard.type("01011990", { delay: 20 });
  await assert.doesNotReject(page.waitForFunction(async () => {
    const screen = await (await fetch("/api/screen")).json();
    return screen.keyboard?.inputView?.localDate?.startsWith("1990-01-01");
  }));
  assert.equal(await wheel.evaluate((node) => document.activeElement === node), true);
  assert.notEqual(await view(page, "birthField").locator("input").inputValue(), "");
  await shoot("date-typed");
  await page.getByRole("button", { name: "Done" }).click();

  // A toast shows above everything and goes by itself.
  await view(page, "toastButton").click();
  await assert.doesNotReject(page.locator("#phone").getByText("Saved", { exact: true }).waitFor());
  await shoot("toast");
  await assert.doesNotReject(page.locator("#phone").getByText("Saved", { exact: true }).waitFor({ state: "detached", timeout: 5000 }));
});

// Another site's page may send a request anywhere; one to the presenter does nothing, whether
// as a plain-text body (no preflight) or as a form.
test("a page of another site cannot drive the app", async () => {
  const target = new URL("/api/action", app.url).href;
  const action = JSON.stringify({ action: "type", key: "nameField", text: "Mallory" });
  const site = http.createServer((request, response) => {
    response.setHeader("Content-Type", "text/html");
    response.end(`<html><body>
      <form id="f" method="POST" action="${target}" enctype="text/plain" target="sink"><input name='${action}' value=""></form>
      <iframe name="sink"></iframe>
      <script>
        fetch(${JSON.stringify(target)}, { method: "POST", mode: "no-cors", headers: { "Content-Type": "text/plain" }, body: ${JSON.stringify(action)} })
          .finally(() => { document.getElementById("f").submit(); document.title = "sent"; });
      </script></body></html>`);
  });
  await new Promise((resolve) => site.listen(0, "127.0.0.1", resolve));
  const page = await browser.context.newPage();
  try {
    await page.goto(`http://127.0.0.1:${site.address().port}/`);
    await page.waitForFunction(() => document.title === "sent");
    await new Promise((resolve) => setTimeout(resolve, 500));
    const screen = await (await fetch(new URL("/api/screen", app.url))).json();
    assert.equal(JSON.stringify(screen).includes("Mallory"), false);
  } finally {
    await page.close();
    site.close();
  }
});
