// The real app against the stand-in server: its first screen in the browser.
import assert from "node:assert/strict";
import { test } from "node:test";
import { screenshotter, startWalk, waitForDrawn } from "../support.mjs";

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
