// The presenter's page: draws the app's screen from GET /api/screen and sends a person's
// clicks and typing back as actions (see PROTOCOL.md). It keeps no state of the app: after
// every action and every change notification it draws the screen it is given.
"use strict";

const screenElement = document.getElementById("screen");
const keyboardElement = document.getElementById("keyboard");
const statusElement = document.getElementById("status");

let revision = -1;
let current = null;            // the last screen drawn
const elements = new Map();    // view id -> element, reused between draws
let pendingActions = 0;
let actionChain = Promise.resolve();

// ---- Talking to the presenter -------------------------------------------------------------

async function fetchScreen() {
  const response = await fetch("/api/screen", { cache: "no-store" });
  const body = await response.json();
  // An action sent meanwhile brings a newer screen; this one would move the focus back.
  if (pendingActions === 0) draw(body);
}

// A phone ignores touches while a screen comes or goes, so a double tap on a button that opens a
// screen acts once. The presenter holds a person's click to that when it is told when the click
// was made and which screen the person was answering: the one drawn at the first click of a
// double click, or at the oldest click still unanswered then (PROTOCOL.md, "Clicks while a screen
// changes"). `clicking` is the click being handled; an action it makes carries its times, and
// where on the screen it was made: a press the drawing moved another control under (a wheel
// risen, a list reloaded) is refused too.
let clicking = null;
let lastClick = null;
let lastKey = null;
const unansweredClicks = new Set();
// A key typed this soon after the one before was typed blind: nobody reads what a key drew in
// that time (the screen a PIN's last digit opened, drawn before the next key came).
const blindTypingMs = 300;

function noteClick(clickCount, point, key = false) {
  const at = performance.now();
  let aimedRevision = clickCount > 1 && lastClick ? lastClick.aimedRevision : revision;
  if (key && lastKey && at - lastKey.at < blindTypingMs) aimedRevision = Math.min(aimedRevision, lastKey.drawn);
  for (const earlier of unansweredClicks) aimedRevision = Math.min(aimedRevision, earlier.aimedRevision);
  lastClick = { at, aimedRevision, point, key };
  // A press answers what is drawn: the keys after it start afresh.
  lastKey = key ? { at, drawn: revision } : null;
  return lastClick;
}

// The screen point of a pointer event, in the app's points.
function screenPoint(event) {
  if (!event || typeof event.clientX !== "number") return null;
  const box = document.getElementById("phone").getBoundingClientRect();
  const scale = phoneScale();
  return [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale];
}

// Browser pixels to one of the app's points, as the phone is drawn.
function phoneScale() {
  const phone = document.getElementById("phone");
  return phone.offsetWidth ? phone.getBoundingClientRect().width / phone.offsetWidth : 1;
}

// Runs `handler` as the answer to a person's click (`clickCount` as the browser counts it);
// `event`, the pointer's, tells where it was made (a key has no such point).
function asClick(clickCount, handler, event, key = false) {
  settleWheels();
  clicking = noteClick(clickCount || 1, screenPoint(event), key);
  try {
    handler();
  } finally {
    clicking = null;
  }
}

// Runs `handler` as the answer to a key: a click with no point, aimed as the typing goes.
function asKey(handler) {
  asClick(1, handler, null, true);
}

// Whether a tap is on its way, or keys typed after it are: the page draws no field focused until
// the queue drains.
let tapOnItsWay = false;

// The keys a person types, which name no view: the presenter gives them to the field being edited.
const keyActions = new Set(["type", "paste", "clear", "deleteBackward", "deleteForward", "pressReturn"]);

// Actions go one after another, in the order the person made them; the reply carries the
// screen after the action, so the page never waits for a notification to show its effect.
// `next` is the action, or a function that makes it when its turn comes.
function act(next) {
  const click = clicking;
  if (click) unansweredClicks.add(click);
  if (click && !click.key) tapOnItsWay = true;
  pendingActions++;
  actionChain = actionChain.then(async () => {
    let action = typeof next === "function" ? next() : next;
    if (click) {
      const now = performance.now();
      action = { ...action, madeAgo: (now - click.at) / 1000, aimedRevision: click.aimedRevision };
      if (click.point) action.at = click.point;
    }
    try {
      const response = await fetch("/api/action", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(action),
      });
      const body = await response.json();
      if (body.screen && pendingActions === 1) draw({ ...body.screen, revision: body.revision });
      // A key typed where no keyboard is shown (an alert over the field, a tap that ended its
      // editing) reaches nothing, and a phone says nothing of it.
      const unheard = keyActions.has(action.action) && body.status === "refused" && !(body.screen && body.screen.keyboard);
      if (!body.ok && !unheard) setStatus(`${action.action}: ${body.message || body.status}`);
    } catch (error) {
      setStatus(`${action.action} failed: ${error}`);
    } finally {
      pendingActions--;
      if (pendingActions === 0) tapOnItsWay = false;
      if (click) unansweredClicks.delete(click);
    }
  });
  return actionChain;
}

// A key typed into `input` names no field: the presenter gives it, in order, to the field the app
// edits when it comes to it (a PIN box that takes its digit and moves the editing on has moved it
// by then), whichever input the browser still focuses, and to none when none is edited. Where
// the person moved the caret or selected text in `input` since the app last placed it there, the
// key carries that selection, once: the keys after it go where the app moves the caret. An input
// not yet drawn as edited has no caret of the app's to differ from.
function sendKey(input, action, withSelection = true) {
  const key = { ...action, typedIn: input.dataset.field };
  const now = [input.selectionStart ?? 0, input.selectionEnd ?? 0];
  if (withSelection && input.appSelection && !sameRange(now, input.appSelection)) {
    key.selection = now;
    input.appSelection = now;
  }
  return act(key);
}

function sameRange(one, other) {
  return !!one && !!other && one[0] === other[0] && one[1] === other[1];
}

async function watchChanges() {
  for (;;) {
    try {
      const response = await fetch(`/api/changes?since=${revision}`, { cache: "no-store" });
      const body = await response.json();
      // Turned away (too many waiting): ask again a little later.
      if (!response.ok) throw new Error(body.message || response.status);
      if (body.revision !== revision && pendingActions === 0) await fetchScreen();
    } catch (error) {
      setStatus("The app is not answering; retrying…");
      await new Promise((resolve) => setTimeout(resolve, 1000));
    }
  }
}

function setStatus(text) {
  statusElement.textContent = text;
}

// ---- Drawing ------------------------------------------------------------------------------

const fontFaces = new Set(["Roboto-Regular", "Roboto-Medium", "Roboto-Bold", "Roboto-Light", "Roboto-Thin",
  "Roboto-Black", "Roboto-Italic", "Roboto-MediumItalic", "Roboto-BoldItalic", "Roboto-LightItalic"]);

function fontFamily(font) {
  const name = font && font.name;
  if (name === "System-Bold") return '"Roboto-Bold"';
  if (fontFaces.has(name)) return `"${name}"`;
  if (name && /bold/i.test(name)) return '"Roboto-Bold"';
  if (name && /medium|semibold/i.test(name)) return '"Roboto-Medium"';
  return '"Roboto-Regular"';
}

function applyFont(element, font) {
  element.style.fontFamily = `${fontFamily(font)}, sans-serif`;
  element.style.fontSize = `${font ? font.size : 17}px`;
}

function cssAlignment(alignment) {
  if (alignment === "center") return "center";
  if (alignment === "right") return "right";
  if (alignment === "justified") return "justify";
  return "left";
}

// "rgba(r, g, b, a)" with its alpha multiplied.
function withAlpha(color, factor) {
  const match = /rgba\(([^,]+),([^,]+),([^,]+),([^)]+)\)/.exec(color || "");
  if (!match) return color;
  return `rgba(${match[1]},${match[2]},${match[3]},${parseFloat(match[4]) * factor})`;
}

// The phone takes the size of the app's screen (375 × 812 unless the app was started smaller).
function sizePhone(size) {
  if (!size) return;
  for (const element of [document.getElementById("phone"), screenElement, keyboardElement]) {
    element.style.width = `${size.width}px`;
    element.style.height = `${size.height}px`;
  }
}

function draw(screen) {
  current = screen;
  revision = screen.revision;
  sizePhone(screen.screen);
  const seen = new Set();
  const layers = screen.layers || [];
  const roots = layers.map((layer) => drawView(layer.view, [0, 0], seen, screen, null));
  syncChildren(screenElement, roots);
  // Measured once in the page, where the browser sets their text.
  for (const toast of screen.toasts || []) {
    const element = elements.get(toast.view);
    if (element && element.view) fitToast(element, element.view, screen);
  }
  drawKeyboard(screen, seen);
  for (const [id, element] of elements) {
    if (!seen.has(id)) {
      element.remove();
      elements.delete(id);
    }
  }
  // The side menu slides in over the main screen when it opens.
  if (screen.drawer && screen.drawer.open && elements.has(screen.drawer.menuView)) {
    const menu = elements.get(screen.drawer.menuView);
    if (!menu.classList.contains("drawer-menu")) menu.classList.add("drawer-menu");
  }
  focusFirstResponder(screen);
  showOpenedAddresses(screen.openedURLs);
  copyToClipboard(screen.pasteboard);
  showImagePicker(screen.imagePicker);
  const title = screen.visibleController ? `${screen.visibleController}` : "no screen";
  setStatus(`${title} · revision ${screen.revision}`);
  document.body.dataset.revision = String(screen.revision);
}

// What the app copies (a share sheet's Copy) goes on the person's clipboard too: only a copy
// made since the page first drew, and quietly where the browser refuses.
let copiedSeen = null;
function copyToClipboard(pasteboard) {
  if (!pasteboard) return;
  if (copiedSeen === null) copiedSeen = pasteboard.changeCount;
  if (pasteboard.changeCount === copiedSeen) return;
  copiedSeen = pasteboard.changeCount;
  if (navigator.clipboard) navigator.clipboard.writeText(pasteboard.strings.join("\n")).catch(() => {});
}

// The app hands addresses to the platform to open (a web page, the dialler); here the person
// gets them as links, since a page may not open windows by itself.
let openedSeen = null;
function showOpenedAddresses(opened) {
  if (!opened) return;
  if (openedSeen === null) openedSeen = opened.count;
  const fresh = opened.count - openedSeen;
  if (fresh <= 0) return;
  openedSeen = opened.count;
  const box = document.getElementById("opened");
  box.textContent = "The app opened: ";
  for (const url of opened.recent.slice(-Math.min(fresh, opened.recent.length))) {
    const link = document.createElement("a");
    link.href = url;
    link.target = "_blank";
    link.rel = "noopener noreferrer";
    link.textContent = url;
    box.append(link, " ");
  }
  box.hidden = false;
}

// The app's image picker waits for a picture: the person chooses a file here, or cancels.
function showImagePicker(picker) {
  const box = document.getElementById("imagePicker");
  box.hidden = !picker;
  if (!picker) return;
  document.getElementById("imagePickerSource").textContent =
    picker.sourceType === "camera" ? "Take a photo: choose a picture file" : "Choose a picture";
}

// The presenter takes a request body of 1 MiB at most: a larger picture goes drawn smaller, as a
// JPEG, as a phone's picker hands a photo over.
const largestPicture = 700 * 1024;

function base64Of(blob) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    // A data URL: the Base64 bytes follow the comma.
    reader.onload = () => resolve(String(reader.result).split(",")[1] || "");
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(blob);
  });
}

async function pictureData(file) {
  if (file.size <= largestPicture) return base64Of(file);
  let bitmap;
  try {
    bitmap = await createImageBitmap(file);
  } catch {
    return ""; // no picture the page can read: the app says so, as it does for any other file
  }
  const longest = Math.max(bitmap.width, bitmap.height, 1);
  for (let side = Math.min(longest, 2048); ; side = Math.round(side * 0.7)) {
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round((bitmap.width * side) / longest));
    canvas.height = Math.max(1, Math.round((bitmap.height * side) / longest));
    canvas.getContext("2d").drawImage(bitmap, 0, 0, canvas.width, canvas.height);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/jpeg", 0.85));
    if (!blob) return ""; // the canvas drew no JPEG: as above
    if (blob.size <= largestPicture || side <= 256) return base64Of(blob);
  }
}

function wireImagePicker() {
  const input = document.getElementById("imagePickerFile");
  input.addEventListener("change", async () => {
    const file = input.files && input.files[0];
    input.value = "";
    if (!file) return;
    let data;
    try {
      data = await pictureData(file);
    } catch (error) {
      setStatus(`pickImage failed: ${error}`);
      return;
    }
    act({ action: "pickImage", data });
  });
  document.getElementById("imagePickerCancel").addEventListener("click", () => act({ action: "cancelImagePicker" }));
}

// Puts `children` into `parent` in order after its own content, removing view elements gone.
// Only what is out of place moves: a frame taken out of the page and put back loads its page
// again (a payment form posted once more), and an input moved loses the focus.
function syncChildren(parent, children) {
  const wanted = new Set(children);
  for (const child of Array.from(parent.children)) {
    if (child.classList.contains("view") && !wanted.has(child)) child.remove();
  }
  const nextView = (element) => {
    let next = element;
    while (next && !next.classList.contains("view")) next = next.nextElementSibling;
    return next;
  };
  let place = nextView(parent.firstElementChild);
  for (const child of children) {
    if (child === place) place = nextView(place.nextElementSibling);
    else parent.insertBefore(child, place);
  }
}

function elementFor(view) {
  let element = elements.get(view.id);
  if (!element || element.dataset.type !== view.type) {
    if (element) element.remove();
    element = document.createElement("div");
    element.className = "view";
    element.dataset.id = view.id;
    element.dataset.type = view.type;
    elements.set(view.id, element);
  }
  return element;
}

function drawView(view, parentOrigin, seen, screen, parentView) {
  seen.add(view.id);
  const element = elementFor(view);
  element.view = view;
  const [x, y, width, height] = view.frame;
  const style = element.style;
  style.left = `${x - parentOrigin[0]}px`;
  style.top = `${y - parentOrigin[1]}px`;
  style.width = `${width}px`;
  style.height = `${height}px`;
  style.opacity = view.alpha === undefined ? "" : String(view.alpha);
  style.backgroundColor = view.backgroundColor || "";
  style.borderRadius = view.cornerRadius ? `${view.cornerRadius}px` : "";
  style.border = view.border ? `${view.border.width}px solid ${view.border.color}` : "";
  style.boxShadow = view.shadow
    ? `${view.shadow.offset[0]}px ${view.shadow.offset[1]}px ${view.shadow.radius}px ${withAlpha(view.shadow.color, view.shadow.opacity)}`
    : "";
  style.overflow = view.clips || view.scroll ? "hidden" : "";
  // The app places what a scroll view shows; the browser scrolls a clipping box of its own to
  // bring a caret into sight, which would move it all a second time.
  if (element.scrollTop || element.scrollLeft) element.scrollTo(0, 0);
  style.backgroundImage = gradientOf(view);
  element.dataset.name = view.name || "";
  element.dataset.identifier = view.identifier || "";
  element.classList.toggle("touchable", !!view.touchable);
  // A disabled control swallows the touch instead of letting it through to what lies below.
  element.classList.toggle("swallows", !view.touchable && view.enabled === false);
  element.classList.toggle("control", view.enabled !== undefined || !!view.tapRecognizer
    || view.type === "TableViewCell" || view.type === "CollectionViewCell");

  const separated = view.type === "TableViewCell" && parentView && parentView.separatorColor;
  element.classList.toggle("separated", !!separated);
  if (separated) element.style.setProperty("--separator", parentView.separatorColor);
  const [insetLeft, insetRight] = (separated && parentView.separatorInset) || [];
  for (const [property, inset] of [["--separator-inset", insetLeft], ["--separator-inset-right", insetRight]]) {
    if (inset === undefined) element.style.removeProperty(property);
    else element.style.setProperty(property, `${inset}px`);
  }

  drawContent(element, view, screen, parentView);

  const children = (view.children || []).map((child) => drawView(child, [x, y], seen, screen, view));
  syncChildren(element, children);
  return element;
}

// The toolkit sizes a toast's text by its fixed metric; the browser's glyphs are a little wider or
// narrower. A toast of text only takes the width its lines need as drawn here, up to the widest
// the app allows, wraps only past that, and keeps its middle across and its foot (its top when
// it stands above the screen's middle).
const toastMeasure = document.createElement("canvas").getContext("2d");
function fitToast(element, view, screen) {
  const children = view.children || [];
  if (!children.length || children.some((child) => child.type !== "Label")) return;
  const [x, y, width, height] = view.frame;
  const inset = [children[0].frame[0] - x, children[0].frame[1] - y];
  const labels = children.map((child) => ({ child, element: elements.get(child.id) })).filter((label) => label.element);
  let needed = 0;
  for (const { child, element: label } of labels) {
    const part = label.querySelector(":scope > .text");
    if (!part) continue;
    toastMeasure.font = `${getComputedStyle(part).fontSize} ${getComputedStyle(part).fontFamily}`;
    for (const line of (child.text || "").split("\n")) needed = Math.max(needed, toastMeasure.measureText(line).width);
  }
  const widest = Math.max((view.toastWidest || width) - 2 * inset[0], 1);
  const inner = Math.min(Math.ceil(needed) + 1, widest);
  let top = inset[1];
  for (const { element: label } of labels) {
    label.style.top = `${top}px`;
    label.style.width = `${inner}px`;
    const span = label.querySelector(":scope > .text > span");
    const lines = span ? span.getBoundingClientRect().height : parseFloat(label.style.height);
    label.style.height = `${lines}px`;
    top += lines;
  }
  const boxWidth = inner + 2 * inset[0];
  const boxHeight = top + inset[1];
  const screenHeight = (screen.screen && screen.screen.height) || 812;
  const parentLeft = parseFloat(element.style.left) - x;
  const parentTop = parseFloat(element.style.top) - y;
  const boxTop = y + height / 2 > screenHeight / 2 ? y + height - boxHeight : y;
  element.style.left = `${parentLeft + x + (width - boxWidth) / 2}px`;
  element.style.top = `${parentTop + boxTop}px`;
  element.style.width = `${boxWidth}px`;
  element.style.height = `${boxHeight}px`;
}

function gradientOf(view) {
  if (!view.gradients || view.gradients.length === 0) return "";
  return view.gradients.map((gradient) => {
    const dx = gradient.end[0] - gradient.start[0];
    const dy = gradient.end[1] - gradient.start[1];
    const angle = Math.atan2(dx, -dy) * 180 / Math.PI;
    const stops = gradient.colors.map((color, index) => {
      const location = gradient.locations && gradient.locations[index] !== undefined ? ` ${gradient.locations[index] * 100}%` : "";
      return `${color}${location}`;
    });
    return `linear-gradient(${angle}deg, ${stops.join(", ")})`;
  }).reverse().join(", ");
}

// The part of an element that shows the view's own content (text, input, image...).
function content(element, className, tag = "div") {
  let part = element.querySelector(`:scope > .${className.split(" ")[0]}`);
  if (!part || part.tagName.toLowerCase() !== tag) {
    if (part) part.remove();
    part = document.createElement(tag);
    element.insertBefore(part, element.firstChild);
  }
  part.className = className;
  return part;
}

function drawContent(element, view, screen, parentView) {
  if (view.chartSvg !== undefined || view.chartEmpty !== undefined) {
    drawChart(element, view);
    return;
  }
  switch (view.type) {
  case "Label": drawLabel(element, view, parentView); break;
  case "TextField": drawTextField(element, view); break;
  case "TextView": drawTextView(element, view); break;
  case "SearchBar": drawSearchBar(element, view); break;
  case "ImageView": drawImageView(element, view); break;
  case "Button": if (view.backgroundImage) drawImage(element, view.backgroundImage, "fill"); break;
  case "ActivityIndicatorView": drawSpinner(element, view); break;
  case "Switch": drawSwitch(element, view); break;
  case "SegmentedControl": drawSegments(element, view); break;
  case "PageControl": drawDots(element, view); break;
  case "ProgressView": drawProgress(element, view); break;
  case "PickerView": drawPicker(element, view); break;
  case "DatePicker": drawDatePicker(element, view); break;
  case "WebView": drawWebView(element, view); break;
  case "Toolbar": drawToolbar(element, view); break;
  case "TableViewCell": drawAccessory(element, view); break;
  default: break;
  }
}

function drawLabel(element, view, parentView) {
  const part = content(element, "text");
  const single = view.lines === 1;
  part.className = `text ${single ? "single" : "multi"}${view.charWrap ? " anywhere" : ""}${parentView && parentView.type === "Button" ? " title" : ""}`;
  part.style.justifyContent = { center: "center", right: "flex-end" }[cssAlignment(view.alignment)] || "flex-start";
  part.style.alignItems = view.fromTop ? "flex-start" : "";
  part.style.textAlign = cssAlignment(view.alignment);
  part.style.color = view.textColor;
  applyFont(part, view.font);
  let span = part.firstElementChild;
  if (!span) {
    span = document.createElement("span");
    part.appendChild(span);
  }
  if (view.lines > 1) {
    span.style.display = "-webkit-box";
    span.style.webkitBoxOrient = "vertical";
    span.style.webkitLineClamp = String(view.lines);
  } else {
    span.style.display = "";
    span.style.webkitLineClamp = "";
  }
  drawRuns(span, view);
}

function drawRuns(span, view) {
  const key = JSON.stringify([view.text, view.runs || null]);
  if (span.dataset.key === key) return;
  span.dataset.key = key;
  span.textContent = "";
  if (!view.runs) {
    span.textContent = view.text;
    return;
  }
  for (const run of view.runs) {
    const piece = document.createElement("span");
    piece.textContent = run.attachment ? "" : run.text;
    if (run.attachment && run.attachment.glyph) {
      const [width, height] = run.attachment.size;
      Object.assign(piece.style, { display: "inline-block", position: "relative", width: `${width}px`, height: `${height}px`,
        verticalAlign: `${run.attachment.y}px`, marginRight: "4px" });
      drawGlyph(piece, run.attachment, "aspectFit");
    }
    if (run.color) piece.style.color = run.color;
    if (run.backgroundColor) piece.style.backgroundColor = run.backgroundColor;
    if (run.font) applyFont(piece, run.font);
    if (run.underline) piece.style.textDecoration = "underline";
    if (run.link) piece.dataset.link = run.link;
    span.appendChild(piece);
  }
}

function drawTextField(element, view) {
  const input = content(element, "field", "input");
  input.type = view.secure ? "password" : "text";
  input.dataset.field = view.id;
  const changed = input.value !== view.text;
  if (document.activeElement !== input || changed) input.value = view.text;
  input.placeholder = view.placeholder || "";
  input.style.color = view.textColor;
  input.style.textAlign = cssAlignment(view.alignment);
  applyFont(input, view.font);
  const [x, y, width, height] = view.textRect;
  Object.assign(input.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  input.disabled = view.enabled === false;
  // A field with a picker in place of the keyboard takes no typing.
  input.readOnly = !!view.hasInputView;
  input.inputMode = view.hasInputView ? "none" : { numberPad: "numeric", decimalPad: "decimal", phonePad: "tel", emailAddress: "email" }[view.keyboardType] || "text";
  input.style.pointerEvents = view.touchable || view.firstResponder ? "auto" : "none";
  keepInFocusOrder(input, view);
  // Not edited, a text wider than the field shows its start ending in "…"; edited, it scrolls to
  // the caret.
  const truncated = view.overflow === "ellipsis";
  input.classList.toggle("truncated", truncated);
  if (truncated) input.scrollLeft = 0;
  placeCaret(input, view, changed);
  if (!input.wired) wireTextInput(input);
}

// The field being edited (with its keyboard shown) and the fields a finger reaches are in the
// focus order; a field under an alert or a sheet is not, so that Tab reaches none of them.
function keepInFocusOrder(input, view) {
  input.tabIndex = view.touchable || (view.firstResponder && current && current.keyboard) ? 0 : -1;
}

// Puts the browser's caret or selection where the app has it as the field begins to be edited
// (a tap that starts the editing puts it where the app does: at the end), as an alert or a sheet
// over it goes and the keyboard comes back, and whenever the app moves it or changes the text. One
// the person puts elsewhere in the field being edited differs from what the app holds, and goes
// with the next key (sendKey).
function placeCaret(input, view, changed) {
  const wasEdited = input.dataset.edited === "yes";
  const edited = !!view.selection && !!(current && current.keyboard);
  input.dataset.edited = edited ? "yes" : "";
  if (!edited) {
    input.appSelection = null;
    return;
  }
  const [start, end] = view.selection;
  if (changed || !wasEdited || !sameRange(view.selection, input.appSelection)) {
    input.setSelectionRange(start, end);
    if (end >= input.value.length) input.scrollLeft = input.scrollWidth;
  }
  input.appSelection = [start, end];
}

function drawTextView(element, view) {
  const area = content(element, "field", "textarea");
  area.dataset.field = view.id;
  const changed = area.value !== view.text;
  if (document.activeElement !== area || changed) area.value = view.text;
  area.style.color = view.textColor || "#000";
  area.style.textAlign = cssAlignment(view.alignment);
  applyFont(area, view.font);
  Object.assign(area.style, { left: "0", top: "0", width: "100%", height: "100%" });
  area.readOnly = !view.editable;
  area.style.pointerEvents = view.touchable || view.firstResponder ? "auto" : "none";
  keepInFocusOrder(area, view);
  placeCaret(area, view, changed);
  if (!area.wired) wireTextInput(area);
}

// A search bar is typed into as a field is: type, clear, backspace and its search key (return).
function drawSearchBar(element, view) {
  if (view.barTintColor) element.style.backgroundColor = view.barTintColor;
  const input = content(element, "field search", "input");
  input.type = "text";
  input.dataset.field = view.id;
  const changed = input.value !== view.text;
  if (document.activeElement !== input || changed) input.value = view.text;
  input.placeholder = view.placeholder || "Search";
  applyFont(input, view.font);
  const [x, y, width, height] = view.textRect;
  Object.assign(input.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  input.inputMode = "search";
  input.enterKeyHint = "search";
  input.style.pointerEvents = view.touchable || view.firstResponder ? "auto" : "none";
  keepInFocusOrder(input, view);
  placeCaret(input, view, changed);
  if (!input.wired) wireTextInput(input);
}

// Typing goes to the app key by key, through the field's delegate; the field shows what the
// app then holds, so a filter that refuses a character is seen refusing it.
function wireTextInput(input) {
  input.wired = true;
  // The field takes its own press, not the view under it.
  input.addEventListener("pointerdown", (event) => event.stopPropagation());
  // A press on a field is a click like any other: the second press of a double click is aimed at
  // the screen of the first, whatever the first drew under the pointer meanwhile. The mouse's
  // press counts the clicks (a pointer's does not).
  input.addEventListener("mousedown", (event) => {
    event.stopPropagation();
    const view = current && findView(input.dataset.field);
    // A field written by a wheel, or a text that takes no typing, has no caret to place and
    // nothing to select.
    if (!takesTyping(input, view)) event.preventDefault();
    if (!view || view.firstResponder) return;
    // Nor does the browser select a word there: the app's answer tells whether the field is edited.
    if (event.detail > 1) event.preventDefault();
    asClick(event.detail, () => act({ action: "tap", view: input.dataset.field }), event);
  });
  input.addEventListener("select", () => keepSelectionToTheEditedField());
  // A key is held to the click rule too: one pressed on a screen that then changed (a digit that
  // ends a PIN, pressed twice) is not typed into the field the next screen brings.
  input.addEventListener("beforeinput", (event) => asKey(() => typed(input, event)));
  input.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && input.tagName === "INPUT") {
      event.preventDefault();
      asKey(() => sendKey(input, { action: "pressReturn" }, false));
    }
  });
}

function takesTyping(input, view) {
  return !input.readOnly && !(view && view.hasInputView);
}

// A phone selects text only in the field being edited: a selection anywhere else (a double click
// on a label, on a field whose keyboard is a wheel, on a field not yet edited) is let go.
function keepSelectionToTheEditedField() {
  const active = document.activeElement;
  if (active && active.classList.contains("field") && active.selectionStart !== undefined) {
    if (active.selectionStart === active.selectionEnd) return;
    const view = current && findView(active.dataset.field);
    if (!view || !view.firstResponder || !takesTyping(active, view)) active.setSelectionRange(active.selectionEnd, active.selectionEnd);
    return;
  }
  const selection = window.getSelection();
  if (selection && !selection.isCollapsed && document.getElementById("phone").contains(selection.anchorNode)) selection.removeAllRanges();
}

function typed(input, event) {
  // The text shown, and the browser's selection, stay as they are until the app's answer is
  // drawn; each key tells the app of a selection the person made, once (sendKey).
  event.preventDefault();
  const text = event.data ?? (event.dataTransfer ? event.dataTransfer.getData("text/plain") : "");
  switch (event.inputType) {
  case "insertText":
  case "insertReplacementText":
    if (text) sendKey(input, { action: "type", text });
    break;
  // A paste is one edit: the field takes it or refuses it whole, and a refused paste over a
  // selected text leaves that text selected.
  case "insertFromPaste":
  case "insertFromDrop":
    if (text) sendKey(input, { action: "paste", text });
    break;
  case "insertLineBreak":
  case "insertParagraph":
    if (input.tagName === "TEXTAREA") sendKey(input, { action: "type", text: "\n" });
    break;
  default:
    // Backspace, the forward delete key, and a cut (of the selection).
    if (event.inputType.startsWith("delete")) sendKey(input, { action: event.inputType.endsWith("Forward") ? "deleteForward" : "deleteBackward" });
  }
}

// A part that handles its own clicks (a segment, a picker row, a bar item) keeps them from
// also reaching the view under it as a tap.
function onOwnClick(part, handler) {
  part.addEventListener("pointerdown", (event) => { event.stopPropagation(); event.preventDefault(); });
  part.addEventListener("click", (event) => {
    event.stopPropagation();
    asClick(event.detail, handler, event);
  });
}

function findView(id) {
  const element = elements.get(id);
  return element ? element.view : null;
}

// An alert or a sheet over the field being edited takes its keyboard away: the field stays edited
// but no input is focused, so keys typed meanwhile reach nothing; the keyboard's return gives the
// focus back, at the caret the input kept.
function focusFirstResponder(screen) {
  const id = screen.keyboard ? screen.firstResponder : null;
  const element = id && elements.get(id);
  const input = element && element.querySelector(":scope > .field");
  // A picker in the keyboard's place keeps the focus while a date is typed into it.
  const typingInKeyboard = keyboardElement.contains(document.activeElement);
  if (input && document.activeElement !== input && !typingInKeyboard) {
    input.focus({ preventScroll: true });
    // The browser scrolled the field back to its start as a press elsewhere (a button that leaves
    // it edited) took the focus away; edited, it shows the caret again.
    if (input.tagName === "INPUT" && input.selectionEnd >= input.value.length) input.scrollLeft = input.scrollWidth;
  }
  if (!input && document.activeElement && document.activeElement.classList.contains("field")) document.activeElement.blur();
}

// A chart stand-in: the SVG the app side drew, or its no-data text.
function drawChart(element, view) {
  const part = content(element, "chart");
  const markup = view.chartSvg || "";
  if (part.dataset.markup === markup && markup) return;
  part.dataset.markup = markup;
  if (markup) {
    part.innerHTML = markup;
  } else {
    part.textContent = view.chartEmpty || "";
  }
}

// The icon set's drawings by glyph, loaded once before the first screen (GET /api/glyphs).
let glyphs = {};
const glyphTemplates = new Map();

async function loadGlyphs() {
  const response = await fetch("/api/glyphs");
  if (response.ok) glyphs = await response.json();
}

// An icon drawn inline: the glyph's SVG at the view's size, filled with the icon's colour.
function drawGlyph(element, image, mode) {
  const shape = element.querySelector(":scope > .shape");
  if (shape) shape.remove();
  const part = content(element, "image glyph");
  part.style.backgroundColor = "";
  part.style.webkitMaskImage = "";
  const key = `${image.glyph}|${mode}`;
  if (part.dataset.key !== key) {
    part.dataset.key = key;
    part.textContent = "";
    let template = glyphTemplates.get(image.glyph);
    if (!template && glyphs[image.glyph]) {
      const holder = document.createElement("template");
      holder.innerHTML = glyphs[image.glyph];
      template = holder.content.firstElementChild;
      glyphTemplates.set(image.glyph, template);
    }
    if (template) {
      const svg = template.cloneNode(true);
      svg.setAttribute("fill", "currentColor");
      svg.removeAttribute("width");
      svg.removeAttribute("height");
      svg.setAttribute("preserveAspectRatio", mode === "fill" ? "none" : mode === "aspectFill" ? "xMidYMid slice" : "xMidYMid meet");
      if (mode === "center" && image.size) {
        svg.style.width = `${image.size[0]}px`;
        svg.style.height = `${image.size[1]}px`;
      }
      part.appendChild(svg);
    }
  }
  part.classList.toggle("missing", !part.firstChild);
  part.title = part.firstChild ? "" : image.glyph;
  part.style.color = image.tint || (image.template && element.view && element.view.tintColor) || image.color || "#000";
}

// An image view's animation: its frames stacked, each shown for its share of the duration.
function drawFrames(element, view) {
  const part = content(element, "frames");
  const frames = view.animationImages;
  const key = JSON.stringify([frames.map((frame) => frame.glyph || frame.src), view.animationDuration]);
  if (part.dataset.key === key) return;
  part.dataset.key = key;
  part.textContent = "";
  const duration = view.animationDuration > 0 ? view.animationDuration : frames.length / 30;
  frames.forEach((frame, index) => {
    const holder = document.createElement("div");
    holder.className = "frame";
    holder.view = view;
    holder.style.animationDuration = `${duration}s`;
    holder.style.animationDelay = `${(index - frames.length) * duration / frames.length}s`;
    holder.style.setProperty("--share", `${100 / frames.length}%`);
    holder.style.animationName = `frame-${frames.length}`;
    part.appendChild(holder);
    drawImage(holder, frame, view.contentMode);
  });
  ensureFrameKeyframes(frames.length);
}

function ensureFrameKeyframes(count) {
  const id = `frame-keyframes-${count}`;
  if (document.getElementById(id)) return;
  const style = document.createElement("style");
  style.id = id;
  const share = 100 / count;
  style.textContent = `@keyframes frame-${count} { 0% { visibility: visible; } ${share}% { visibility: hidden; } 100% { visibility: hidden; } }`;
  document.head.appendChild(style);
}

// A plain drawing the page styles: a card piece (top, middle or bottom) with its shadow.
function drawShape(element, image) {
  const part = content(element, `image shape ${image.shape}`);
  part.style.webkitMaskImage = "";
  part.style.backgroundColor = image.tint || image.color || "#fff";
}

function drawImage(element, image, mode) {
  if (image && image.glyph) {
    drawGlyph(element, image, mode);
    return;
  }
  const glyph = element.querySelector(":scope > .glyph");
  if (glyph) glyph.remove();
  const shape = element.querySelector(":scope > .shape");
  if (image && image.shape) {
    drawShape(element, image);
    return;
  }
  if (shape) shape.remove();
  if (!image || !image.src) {
    const old = element.querySelector(":scope > .image");
    if (old) old.remove();
    // An asset the app names but does not ship: a faint box where it would be.
    if (image && image.name) {
      const part = content(element, "image missing");
      part.title = image.name;
    }
    return;
  }
  if (image.template || image.tint) {
    const part = content(element, "image tinted");
    part.style.backgroundColor = image.tint || element.view.tintColor || "#007aff";
    part.style.webkitMaskImage = `url("${image.src}")`;
    part.style.webkitMaskSize = mode === "fill" ? "100% 100%" : mode === "aspectFill" ? "cover" : "contain";
    return;
  }
  const img = content(element, "image", "img");
  if (img.getAttribute("src") !== image.src) img.src = image.src;
  img.alt = image.name || "";
  img.draggable = false;
  img.style.objectFit = { fill: "fill", aspectFit: "contain", aspectFill: "cover", center: "none" }[mode] || "fill";
}

function drawImageView(element, view) {
  const frames = element.querySelector(":scope > .frames");
  if (view.animating && view.animationImages && view.animationImages.length) {
    drawFrames(element, view);
    return;
  }
  if (frames) frames.remove();
  drawImage(element, view.image, view.contentMode);
}

function drawSpinner(element, view) {
  const old = element.querySelector(":scope > .spinner");
  if (!view.animating) {
    if (old) old.remove();
    return;
  }
  const part = content(element, view.large ? "spinner large" : "spinner");
  part.style.color = view.color;
}

function drawSwitch(element, view) {
  const part = content(element, view.on ? "switch on" : "switch");
  part.style.background = view.on ? (view.onTintColor || "#34c759") : "";
  part.style.setProperty("--thumb", view.thumbTintColor || "#fff");
}

function drawSegments(element, view) {
  const part = content(element, "segments");
  part.textContent = "";
  view.segments.forEach((title, index) => {
    const segment = document.createElement("div");
    segment.textContent = title;
    segment.className = index === view.selectedSegment ? "selected" : "";
    if (index === view.selectedSegment && view.selectedTintColor) segment.style.background = view.selectedTintColor;
    onOwnClick(segment, () => act({ action: "tapSegment", view: view.id, segment: index }));
    part.appendChild(segment);
  });
}

function drawDots(element, view) {
  const part = content(element, "dots");
  part.textContent = "";
  if (view.dotsHidden) return;
  for (let page = 0; page < view.pages; page++) {
    const dot = document.createElement("i");
    const isCurrent = page === view.currentPage;
    dot.style.background = isCurrent ? (view.currentPageIndicatorTintColor || "#fff") : (view.pageIndicatorTintColor || "rgba(255,255,255,0.4)");
    part.appendChild(dot);
  }
}

function drawProgress(element, view) {
  const part = content(element, "progressbar");
  let bar = part.firstElementChild;
  if (!bar) {
    bar = document.createElement("i");
    part.appendChild(bar);
  }
  bar.style.width = `${view.progress * 100}%`;
  bar.style.background = view.tintColor;
}

// A wheel: each component a column that the mouse wheel or a drag scrolls freely, as a finger
// spins the phone's wheel. Where a column the person turned comes to rest, the row at its band is
// chosen, as a click on that row chooses it; until then the app's row stays the chosen one, and
// the page puts the column back on it whenever the app's choice and the band differ.
function drawPicker(element, view) {
  const part = content(element, "picker");
  while (part.children.length > view.components.length) part.lastElementChild.remove();
  view.components.forEach((component, componentIndex) => {
    const column = part.children[componentIndex] || part.appendChild(wheelColumn(element, componentIndex));
    const rowsKey = JSON.stringify(component.rows);
    if (column.dataset.rows !== rowsKey) {
      // Other rows: a turn of the old ones chooses nothing among them.
      clearTimeout(column.restTimer);
      Object.assign(column, { restTimer: null, turned: false, felt: -Infinity, restTop: 0 });
      column.dataset.rows = rowsKey;
      column.textContent = "";
      column.appendChild(Object.assign(document.createElement("div"), { className: "pad" }));
      component.rows.forEach((title, row) => {
        const cell = document.createElement("div");
        cell.className = "row";
        cell.textContent = title;
        onOwnClick(cell, () => act({ action: "selectPickerRow", view: element.view.id, row, component: componentIndex }));
        column.appendChild(cell);
      });
      column.appendChild(Object.assign(document.createElement("div"), { className: "pad" }));
    }
    column.chosen = component.selected;
    if (turning(column)) return;
    markRow(column, component.selected);
    // Laid out only once the element is in the page.
    requestAnimationFrame(() => {
      if (!turning(column) && column.isConnected && bandRow(column) !== column.chosen) placeColumn(column, column.chosen);
    });
  });
}

function wheelColumn(element, componentIndex) {
  const column = document.createElement("div");
  column.className = "component";
  column.component = componentIndex;
  column.felt = -Infinity;    // when the person last moved it (the mouse wheel, a drag)
  column.placed = -Infinity;  // when the page last scrolled it itself
  column.restTop = 0;         // where it last rested
  const felt = () => { column.felt = performance.now(); };
  column.addEventListener("wheel", felt, { passive: true });
  column.addEventListener("pointerdown", (event) => {
    column.pressed = true;
    column.drag = event.pointerType !== "touch" && event.button === 0
      ? { pointer: event.pointerId, y: event.clientY, top: column.scrollTop, moved: false } : null;
  }, true);
  column.addEventListener("touchmove", felt, { passive: true });
  // A finger's drag scrolls the column by itself; a mouse's does not, so the column follows the
  // pointer, unsnapped until it is let go. A drag is no click on the row it began on.
  column.addEventListener("pointermove", (event) => {
    const drag = column.drag;
    if (!drag || event.pointerId !== drag.pointer || !column.pressed) return;
    const dy = (event.clientY - drag.y) / phoneScale();
    if (!drag.moved && Math.abs(dy) < wheelDragSlop) return;
    if (!drag.moved) {
      drag.moved = true;
      column.setPointerCapture(event.pointerId);
      column.style.scrollSnapType = "none";
    }
    column.scrollTop = drag.top - dy;
  });
  column.addEventListener("lostpointercapture", () => { column.style.scrollSnapType = ""; });
  column.addEventListener("click", (event) => {
    if (!column.drag || !column.drag.moved) return;
    event.stopPropagation();
    event.preventDefault();
  }, true);
  column.addEventListener("scroll", () => {
    // The page's own scrolling (a redraw, a snap) is no turn; the person's goes on through its
    // momentum and the browser's snapping to a row. A column moved half a row or more from where
    // it rested was turned, however it was scrolled (a drag, the keyboard, a test's driver).
    const halfRow = pickerRowHeight(column) / 2;
    const byPerson = column.pressed || (column.felt > column.placed && performance.now() - column.felt < 1000)
      || (halfRow > 0 && Math.abs(column.scrollTop - column.restTop) >= halfRow);
    if (!byPerson) return;
    felt();
    column.turned = true;
    markRow(column, bandRow(column));
    restLater(element, column);
  });
  return column;
}

// A finger lifted off a column it scrolled lets it run on to its rest.
function liftFromWheels() {
  for (const column of document.querySelectorAll("#phone .picker .component")) {
    if (!column.pressed) continue;
    column.pressed = false;
    if (column.turned) {
      column.felt = performance.now();
      restLater(column.closest(".view"), column);
    }
  }
}
document.addEventListener("pointerup", liftFromWheels, true);
document.addEventListener("pointercancel", liftFromWheels, true);

const wheelRestMs = 150;
// A press that moves less than this (in the app's points) is a click on a row.
const wheelDragSlop = 4;

function restLater(element, column) {
  clearTimeout(column.restTimer);
  column.restTimer = setTimeout(() => comeToRest(element, column), wheelRestMs);
}

function turning(column) {
  return !!column.pressed || !!column.restTimer || performance.now() - column.felt < wheelRestMs;
}

// The column stopped: it snaps to the row at its band, and that row is the person's turn.
function comeToRest(element, column) {
  clearTimeout(column.restTimer);
  column.restTimer = null;
  if (column.pressed || !column.turned) return;
  column.turned = false;
  const row = bandRow(column);
  if (row < 0 || !column.isConnected || !element.view) return;
  placeColumn(column, row);
  const box = column.getBoundingClientRect();
  asClick(1, () => act({ action: "selectPickerRow", view: element.view.id, row, component: column.component }),
    { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 });
}

// A wheel still turning when the person goes on (Done, another control, a key) stops where it
// is first: the row at its band is chosen before what follows acts.
function settleWheels() {
  for (const column of document.querySelectorAll("#phone .picker .component")) {
    if (column.restTimer || (column.turned && !column.pressed)) comeToRest(column.closest(".view"), column);
  }
}

function columnRows(column) {
  return column.querySelectorAll(":scope > .row");
}

function pickerRowHeight(column) {
  const first = column.querySelector(":scope > .row");
  return first ? first.offsetHeight : 0;
}

// The row at the band across the column's middle; -1 without rows.
function bandRow(column) {
  const rows = columnRows(column);
  if (!rows.length || !rows[0].offsetHeight) return -1;
  const middle = column.scrollTop + column.clientHeight / 2;
  const row = Math.floor((middle - rows[0].offsetTop) / rows[0].offsetHeight);
  return Math.max(0, Math.min(rows.length - 1, row));
}

function placeColumn(column, row) {
  const cell = columnRows(column)[row];
  if (!cell) return;
  const top = cell.offsetTop + cell.offsetHeight / 2 - column.clientHeight / 2;
  column.restTop = top;
  if (Math.abs(column.scrollTop - top) < 1) return;
  column.placed = performance.now();
  column.scrollTop = top;
}

function markRow(column, row) {
  columnRows(column).forEach((cell, index) => cell.classList.toggle("selected", index === row));
}

const monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

// A date typed as a person writes it, day first: "01 01 1990", "01011990", "1-1-1990",
// "01/Jan/1990", or "1990-01-01". Nothing but a whole calendar date with a four-digit year
// reads; the answer is "YYYY-MM-DD", or null.
function typedDate(text) {
  const trimmed = text.trim();
  let parts = trimmed.split(/[^0-9A-Za-z]+/).filter(Boolean);
  if (parts.length === 1 && /^\d{8}$/.test(parts[0])) parts = [parts[0].slice(0, 2), parts[0].slice(2, 4), parts[0].slice(4)];
  if (parts.length !== 3) return null;
  if (/^\d{4}$/.test(parts[0])) parts = [parts[2], parts[1], parts[0]];
  const [dayText, monthText, yearText] = parts;
  if (!/^\d{1,2}$/.test(dayText) || !/^\d{4}$/.test(yearText)) return null;
  let month = /^\d{1,2}$/.test(monthText) ? Number(monthText) : 0;
  if (!month) {
    const name = monthText.slice(0, 3).toLowerCase();
    month = monthNames.findIndex((each) => each.toLowerCase() === name && monthText.length >= 3) + 1;
  }
  const day = Number(dayText);
  const year = Number(yearText);
  const days = new Date(Date.UTC(2000, month, 0)).getUTCDate(); // February of a leap year: 29
  const leapFeb = month === 2 && day === 29 && !(year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0));
  if (month < 1 || month > 12 || day < 1 || day > days || leapFeb) return null;
  const pad = (number, width) => String(number).padStart(width, "0");
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

// "YYYY-MM-DD…" shown as the app writes its dates: "01-Jan-1990".
function shownDate(local) {
  const [year, month, day] = local.slice(0, 10).split("-");
  return `${day}-${monthNames[Number(month) - 1] || "?"}-${year}`;
}

// A date picker in date mode is a line the date is typed into, day first; only a whole date
// goes to the app, so a year on its way ("1", "19", "199") picks nothing. The line shows the
// picker's date while it is not being typed in. Time modes keep the browser's own input.
function drawDatePicker(element, view) {
  if (view.mode === "date") {
    drawDateLine(element, view);
    return;
  }
  const input = content(element, "date", "input");
  const type = view.mode === "time" ? "time" : "datetime-local";
  const cut = (text) => (type === "time" ? text.slice(11, 16) : text.slice(0, 16));
  input.type = type;
  input.dataset.kind = type;
  if (document.activeElement !== input) input.value = cut(view.localDate);
  input.min = view.minimumDate ? cut(view.minimumDate) : "";
  input.max = view.maximumDate ? cut(view.maximumDate) : "";
  if (!input.wired) {
    input.wired = true;
    input.addEventListener("pointerdown", (event) => event.stopPropagation());
    input.addEventListener("change", () => {
      const picker = element.view;
      if (!input.value) return;
      let local = input.value;
      if (input.type === "time") local = `${picker.localDate.slice(0, 10)}T${local}`;
      act({ action: "setDate", view: picker.id, localDate: local });
    });
  }
}

function drawDateLine(element, view) {
  let input = element.querySelector(":scope > input.date");
  if (input && input.dataset.kind !== "line") {
    input.remove();
    input = null;
  }
  input = content(element, "date", "input");
  if (input.dataset.kind !== "line") {
    input.type = "text";
    input.dataset.kind = "line";
    input.inputMode = "numeric";
    input.placeholder = "DD MM YYYY";
    input.autocomplete = "off";
  }
  input.setAttribute("aria-label", "Date, day first");
  if (document.activeElement !== input) {
    input.value = shownDate(view.localDate);
    input.classList.remove("invalid");
  }
  if (input.wired) return;
  input.wired = true;
  input.addEventListener("pointerdown", (event) => event.stopPropagation());
  // Typing starts over: what is typed replaces the date shown (the click that focused the line
  // must not put the caret back into it).
  let focusing = false;
  input.addEventListener("focus", () => {
    input.select();
    focusing = true;
  });
  input.addEventListener("mouseup", (event) => {
    if (focusing) event.preventDefault();
    focusing = false;
  });
  input.addEventListener("blur", () => { focusing = false; });
  input.addEventListener("input", () => {
    const picker = element.view;
    const date = typedDate(input.value);
    input.classList.toggle("invalid", !date && input.value.trim().length >= 8);
    if (!date || !picker || date === picker.localDate.slice(0, 10)) return;
    act({ action: "setDate", view: picker.id, localDate: `${date}${picker.localDate.slice(10)}` });
  });
  input.addEventListener("keydown", (event) => {
    if (event.key === "Enter") input.blur();
  });
}

// Every page runs sandboxed, in an origin of its own: it can neither read the screen nor act on
// the app. The pages the presenter serves (the app's HTML, bundled pages, the stand-in server's)
// carry a script that tells of their links and forms (webframe.js); they become navigations put
// to the web view's delegate, as the platform's web view would ask. A PDF report alone is shown
// unsandboxed, as the browser shows none in a sandbox: its PDF viewer runs no page of ours.
const webFrameSandbox = "allow-scripts allow-forms";

function drawWebView(element, view) {
  const frame = content(element, "web", "iframe");
  // Before the frame loads anything: a sandbox set later holds from the next page only.
  if (view.dataType === "application/pdf") frame.removeAttribute("sandbox");
  else if (frame.getAttribute("sandbox") !== webFrameSandbox) frame.setAttribute("sandbox", webFrameSandbox);
  let source = null;
  let key = "";
  if (view.html !== undefined) {
    key = `html:${view.html}`;
    source = { src: `/api/webpage?view=${view.id}&n=${view.navigations}` };
  } else if (view.dataType !== undefined) {
    // Bytes the app was given (a report) come through the presenter as they are.
    key = `data:${view.id}:${view.navigations}`;
    source = { src: `/api/webpage?view=${view.id}&n=${view.navigations}` };
  } else if (view.url && (view.url.startsWith("file:") || /^https?:\/\/(localhost|127\.0\.0\.1)[:/]/i.test(view.url))) {
    // Bundled pages and pages of the stand-in server come through the presenter.
    key = `local:${view.url}:${view.navigations}`;
    source = { src: `/api/webpage?view=${view.id}&n=${view.navigations}` };
  } else if (view.url) {
    key = `url:${view.url}`;
    source = { src: view.url };
  }
  if (frame.dataset.key === key) return;
  frame.dataset.key = key;
  if (!source) {
    frame.removeAttribute("src");
    return;
  }
  frame.onload = () => {
    const web = element.view;
    if (web && web.loading) act({ action: "webFinish", view: web.id });
  };
  frame.src = source.src;
}

// A link followed or a form sent in a web view's page; heard only from a frame this page drew,
// and put to that frame's web view.
window.addEventListener("message", (event) => {
  const navigation = event.data && event.data.webViewNavigation;
  if (!navigation || typeof navigation.url !== "string") return;
  const frame = Array.from(document.querySelectorAll("#phone iframe.web")).find((each) => each.contentWindow === event.source);
  const web = frame && frame.parentElement && frame.parentElement.view;
  if (!web || web.type !== "WebView") return;
  const type = navigation.type === "formSubmitted" ? "formSubmitted" : "linkClicked";
  act({ action: "webNavigate", view: web.id, url: navigation.url, type });
});

function drawToolbar(element, view) {
  const part = content(element, "toolbar");
  part.style.background = view.barTintColor || "";
  part.textContent = "";
  for (const item of view.items) {
    if (item.space) {
      part.appendChild(Object.assign(document.createElement("span"), { className: "space" }));
      continue;
    }
    const button = document.createElement("button");
    button.textContent = item.title || "•";
    button.disabled = !item.enabled;
    if (item.tintColor) button.style.color = item.tintColor;
    onOwnClick(button, () => act({ action: "tapBarButton", view: view.id, index: item.index }));
    part.appendChild(button);
  }
}

function drawAccessory(element, view) {
  const old = element.querySelector(":scope > .accessory");
  if (!view.accessory) {
    if (old) old.remove();
    return;
  }
  const part = content(element, "accessory", "span");
  part.textContent = { disclosureIndicator: "›", checkmark: "✓", detailButton: "ⓘ", detailDisclosureButton: "ⓘ ›" }[view.accessory] || "";
}

// The keyboard's place: a field's picker or toolbar, else the keyboard manager's bar with
// previous, next and Done.
function drawKeyboard(screen, seen) {
  const keyboard = screen.keyboard;
  const parts = [];
  if (keyboard) {
    if (keyboard.inputView) parts.push(drawView(keyboard.inputView, [0, 0], seen, screen, null));
    if (keyboard.accessoryView) parts.push(drawView(keyboard.accessoryView, [0, 0], seen, screen, null));
    if (!keyboard.accessoryView && keyboard.autoToolbar) {
      let bar = keyboardElement.querySelector(".autotoolbar");
      if (!bar) {
        bar = document.createElement("div");
        bar.className = "autotoolbar";
        bar.innerHTML = '<button type="button" class="previous" aria-label="Previous"></button>'
          + '<button type="button" class="next" aria-label="Next"></button><span></span><button type="button" class="done">Done</button>';
        onOwnClick(bar.querySelector(".previous"), () => act({ action: "keyboardPrevious" }));
        onOwnClick(bar.querySelector(".next"), () => act({ action: "keyboardNext" }));
        onOwnClick(bar.querySelector(".done"), () => act({ action: "dismissKeyboard" }));
      }
      const top = keyboard.inputView ? keyboard.inputView.frame[1] - 44 : (screen.screen?.height || 812) - 44;
      bar.style.top = `${top}px`;
      bar.querySelector(".previous").disabled = !keyboard.autoToolbar.previous;
      bar.querySelector(".next").disabled = !keyboard.autoToolbar.next;
      bar.querySelector("span").textContent = keyboard.autoToolbar.placeholder || "";
      applyFont(bar.querySelector("span"), keyboard.autoToolbar.font);
      parts.push(bar);
    }
  }
  for (const child of Array.from(keyboardElement.children)) {
    if (!parts.includes(child)) child.remove();
  }
  // Parts already in place stay put: moving one would take the focus from what is typed in it.
  parts.forEach((part, index) => {
    if (keyboardElement.children[index] !== part) keyboardElement.insertBefore(part, keyboardElement.children[index] || null);
  });
}

// ---- A person's pointer -------------------------------------------------------------------

let press = null;

function viewElementAt(target) {
  return target && target.closest ? target.closest(".view") : null;
}

document.getElementById("phone").addEventListener("pointerdown", (event) => {
  const element = viewElementAt(event.target);
  const wheel = !!(event.target.closest && event.target.closest(".picker .component"));
  press = element ? { id: element.dataset.id, x: event.clientX, y: event.clientY, element, clickCount: 1, wheel } : null;
});

// A mouse's press tells whether it is the second click of a double click (pointer events do not).
document.getElementById("phone").addEventListener("mousedown", (event) => {
  if (press) press.clickCount = event.detail || 1;
});

document.addEventListener("pointerup", (event) => {
  if (!press) return;
  const start = press;
  press = null;
  const dx = event.clientX - start.x;
  const dy = event.clientY - start.y;
  if (Math.hypot(dx, dy) < 8) {
    asClick(start.clickCount, () => act({ action: "tap", view: start.id }), { clientX: start.x, clientY: start.y });
  } else if (start.wheel) {
    // The column under it turned (wheelColumn); the page around it stays put.
  } else if (Math.abs(dx) > Math.abs(dy) && Math.abs(dx) > 40) {
    if (!swipePagingScroll(start.element, dx)) act({ action: "swipePage", view: start.id, direction: dx < 0 ? "forward" : "reverse" });
  } else {
    scrollBy(start.element, -dx, -dy);
  }
});

function swipePagingScroll(element, dx) {
  for (let up = element; up && up.view; up = up.parentElement) {
    if (up.view.scroll && up.view.scroll.paging) {
      act({ action: "swipePage", view: up.view.id, direction: dx < 0 ? "forward" : "reverse" });
      return true;
    }
  }
  return false;
}

// Wheel and drags scroll the nearest scroll view, one request at a time.
let wheelTarget = null;
let wheelDelta = [0, 0];
let wheelBusy = false;

function scrollBy(element, dx, dy) {
  for (let up = element; up && up.view; up = up.parentElement) {
    const scroll = up.view.scroll;
    if (!scroll || !scroll.scrollEnabled) continue;
    const [, , width, height] = up.view.frame;
    const [top, left, bottom, right] = scroll.contentInset || [0, 0, 0, 0];
    const canX = left + scroll.contentSize[0] + right > width && dx !== 0;
    const canY = top + scroll.contentSize[1] + bottom > height && dy !== 0;
    if (!canX && !canY) continue;
    if (wheelTarget !== up) wheelDelta = [0, 0];
    wheelTarget = up;
    wheelDelta[0] += canX ? dx : 0;
    wheelDelta[1] += canY ? dy : 0;
    flushScroll();
    return true;
  }
  return false;
}

function flushScroll() {
  if (wheelBusy || !wheelTarget || (wheelDelta[0] === 0 && wheelDelta[1] === 0)) return;
  const view = wheelTarget.view;
  const [dx, dy] = wheelDelta;
  wheelDelta = [0, 0];
  wheelBusy = true;
  const [, , width, height] = view.frame;
  // The insets widen the range: a list's end scrolls up past the bars and buttons over it.
  const [top, left, bottom, right] = view.scroll.contentInset || [0, 0, 0, 0];
  const clamp = (value, before, size, after, extent) => Math.max(-before, Math.min(value, Math.max(-before, size + after - extent)));
  const x = clamp(view.scroll.contentOffset[0] + dx, left, view.scroll.contentSize[0], right, width);
  const y = clamp(view.scroll.contentOffset[1] + dy, top, view.scroll.contentSize[1], bottom, height);
  act({ action: "scroll", view: view.id, x, y }).then(() => {
    wheelBusy = false;
    if (wheelTarget && wheelTarget.view) flushScroll();
  });
}

// A view's box is never scrolled by the browser (see drawView): the app's offsets alone place
// what it shows.
document.getElementById("phone").addEventListener("scroll", (event) => {
  const box = event.target;
  if (box.classList && box.classList.contains("view") && (box.scrollTop || box.scrollLeft)) box.scrollTo(0, 0);
}, true);

document.getElementById("phone").addEventListener("wheel", (event) => {
  // A wheel's column turns under it (drawPicker), not the page around it.
  if (event.target.closest && event.target.closest(".picker .component")) return;
  const element = viewElementAt(event.target);
  if (element && scrollBy(element, event.deltaX, event.deltaY)) event.preventDefault();
}, { passive: false });

// Escape ends the editing as a tap elsewhere does: the row a wheel opened on is not chosen (the
// bar's Done chooses it); a turn made before it was.
document.addEventListener("keydown", (event) => {
  if (event.key !== "Escape") return;
  settleWheels();
  act({ action: "endEditing" });
});
// A key pressed while a tap is on its way, before the field it starts editing is drawn focused (a
// caption's tap, say), goes in order to the field the app edits by then, as the keys after it do.
// With no tap on its way and no input focused, a key reaches nothing.
document.addEventListener("keydown", (event) => {
  if (!tapOnItsWay || event.defaultPrevented || event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
  const active = document.activeElement;
  if (active && (active.tagName === "INPUT" || active.tagName === "TEXTAREA" || active.isContentEditable)) return;
  let action = null;
  if ([...event.key].length === 1) action = { action: "type", text: event.key };
  else if (event.key === "Backspace") action = { action: "deleteBackward" };
  if (!action) return;
  event.preventDefault();
  asKey(() => act(action));
});
document.addEventListener("selectionchange", keepSelectionToTheEditedField);

wireImagePicker();
loadGlyphs().catch(() => setStatus("The icons did not load."))
  .then(fetchScreen).catch(() => setStatus("The app is not answering.")).finally(watchChanges);
