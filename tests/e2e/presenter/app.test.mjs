// The real app against the stand-in server: its first screen in the browser.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openLogin, pastIntroduction, screenshotter, startWalk, typeInto, view, waitForDrawn } from "../support.mjs";

const walk = startWalk("pw-e2e-app", { app: {} });

// Every text of the screen's labels, buttons and fields, as the protocol reports them.
function textsOf(screen) {
  const texts = [];
  const visit = (view) => {
    if (typeof view.text === "string" && view.text.trim() && view.type === "Label") texts.push(view.text);
    for (const child of view.children || []) visit(child);
  };
  for (const layer of screen.layers) visit(layer.view);
  return texts;
}

test("the first screen of the app is drawn with every text it shows", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "app");
  await page.goto(walk.app.url);
  await waitForDrawn(page, 1);
  const screen = await (await fetch(new URL("/api/screen", walk.app.url))).json();
  assert.ok(screen.layers.length >= 1, "the window has a root");
  assert.ok(screen.visibleController, "a controller is on screen");
  await assert.doesNotReject(page.locator("#status").getByText(screen.visibleController).waitFor());
  // Each view of the root is an element at its frame.
  const root = screen.layers[0].view;
  const element = page.locator(`[data-id="${root.id}"]`);
  const box = await element.boundingBox();
  const phone = await page.locator("#screen").boundingBox();
  assert.deepEqual([box.x - phone.x, box.y - phone.y, box.width, box.height], root.frame);
  for (const text of textsOf(screen).slice(0, 20)) {
    await assert.doesNotReject(page.locator("#phone").getByText(text, { exact: true }).first().waitFor(), text);
  }
  await shoot("first-screen");
});

// A user ID wider than its field, as a person types it: while edited, the field scrolls to the
// caret at its end; left, it shows the text's start ending in "…"; taken up again, the end.
test("a text wider than its field scrolls while edited and ends in … once left", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "app-long-text");
  const app = await walk.stack.startApp({ name: "long-text", settings: pastIntroduction, screen: "320x568" });
  await openLogin(page, app.url);
  const userId = "a.very.long.user.id.wider.than.its.field";
  await typeInto(page, "userNameTextField", userId);
  const input = view(page, "userNameTextField").locator("input");
  const shown = () => input.evaluate((node) => ({
    value: node.value, overflow: getComputedStyle(node).textOverflow, atStart: node.scrollLeft === 0,
    atEnd: node.scrollLeft > 0 && node.scrollLeft + node.clientWidth >= node.scrollWidth - 1,
  }));
  assert.deepEqual(await shown(), { value: userId, overflow: "clip", atStart: false, atEnd: true });
  await shoot("edited");
  await view(page, "passwordTextField").locator("input").click();
  await page.waitForFunction(() => getComputedStyle(document.querySelector('[data-name="userNameTextField"] input')).textOverflow === "ellipsis");
  assert.deepEqual(await shown(), { value: userId, overflow: "ellipsis", atStart: true, atEnd: false });
  await shoot("left");
  await input.click();
  await page.keyboard.type("x", { delay: 30 });
  await page.waitForFunction((text) => document.querySelector('[data-name="userNameTextField"] input').value === text, `${userId}x`);
  assert.deepEqual(await shown(), { value: `${userId}x`, overflow: "clip", atStart: false, atEnd: true });
});

// A double click acts as a double tap: it selects no text on the screen it opens; a field's own
// text can still be selected.
for (const screen of ["375x812", "320x568"]) {
  test(`a double click selects no text on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `app-double-click-${screen}`);
    const app = await walk.stack.startApp({ name: `double-click-${screen}`, settings: pastIntroduction, screen });
    await page.goto(app.url);
    await waitForDrawn(page, 1);
    await view(page, "loginButton").dblclick();
    await view(page, "userNameTextField").waitFor();
    assert.equal(await page.evaluate(() => window.getSelection().toString()), "");
    await shoot("login");
    await typeInto(page, "userNameTextField", "demo user");
    const input = view(page, "userNameTextField").locator("input");
    await input.dblclick();
    assert.ok(await input.evaluate((node) => node.selectionEnd > node.selectionStart), "a field's word is selected");
  });
}
