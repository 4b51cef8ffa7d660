#include "App/Web/WebPage.h"

std::string_view WebPage::html() {
    return R"html(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quovana</title>
<style>
  body { margin: 0; font: 14px sans-serif; background: #e8e8ec; color: #222; }
  main { display: flex; gap: 24px; padding: 24px; align-items: flex-start; }
  #phone { flex: none; padding: 12px; border-radius: 36px; background: #111; }
  #screen { display: block; width: 375px; height: 667px; background: #000; cursor: pointer;
            user-select: none; touch-action: none; }
  aside { flex: 1; min-width: 0; }
  #dump { margin: 12px 0 0; padding: 12px; background: #fff; border: 1px solid #ccc;
          font: 12px monospace; white-space: pre; overflow: auto; max-height: 620px; }
  #problem { color: #b00; min-height: 1.2em; margin: 8px 0 0; }
</style>
</head>
<body>
<main>
  <div id="phone"><img id="screen" alt="The screen" draggable="false"></div>
  <aside>
    <button id="back" type="button">Back</button>
    <button id="background" type="button">Background</button>
    <button id="foreground" type="button">Foreground</button>
    <p id="device"></p>
    <textarea id="push" rows="3" cols="48" placeholder="A push as JSON"></textarea>
    <button id="open-push" type="button">Open push</button>
    <button id="bookmark" type="button">Bookmark</button>
    <button id="discuss" type="button">Discuss</button>
    <p id="problem"></p>
    <pre id="dump"></pre>
  </aside>
</main>
<script>
"use strict";
const screen = document.getElementById("screen");
const dump = document.getElementById("dump");
const problem = document.getElementById("problem");
let version = 0;
let size = [375, 667];

function show(state) {
  if (state.version === version) return;
  version = state.version;
  size = [state.width, state.height];
  screen.style.width = state.width + "px";
  screen.style.height = state.height + "px";
  screen.src = "/screen.png?v=" + version;
  screen.dataset.version = String(version);
  dump.textContent = state.dump;
}

// Inputs go one after another, in the order they were made.
let queue = Promise.resolve();
function send(path, body) {
  queue = queue.then(async () => {
    try {
      const answer = await fetch(path, {
        method: "POST",
        headers: {"Content-Type": "application/json"},
        body: JSON.stringify(body || {}),
      });
      const result = await answer.json();
      problem.textContent = result.ok ? "" : result.message;
      if (result.device) document.getElementById("device").textContent = result.device;
      if (result.state) show(result.state);
    } catch (error) {
      problem.textContent = "The client does not answer.";
    }
  });
}

async function follow() {
  for (;;) {
    try {
      const answer = await fetch("/state?after=" + version);
      if (!answer.ok) throw new Error(answer.statusText);
      show(await answer.json());
    } catch (error) {
      await new Promise(resolve => setTimeout(resolve, 1000));
    }
  }
}

function pointOf(event) {
  const box = screen.getBoundingClientRect();
  return [(event.clientX - box.left) * size[0] / box.width,
          (event.clientY - box.top) * size[1] / box.height];
}

let path = null;
screen.addEventListener("pointerdown", event => {
  screen.setPointerCapture(event.pointerId);
  path = [pointOf(event)];
  event.preventDefault();
});
screen.addEventListener("pointermove", event => {
  if (!path) return;
  const point = pointOf(event);
  const last = path[path.length - 1];
  if (Math.hypot(point[0] - last[0], point[1] - last[1]) >= 2) path.push(point);
});
screen.addEventListener("pointerup", event => {
  if (!path) return;
  path.push(pointOf(event));
  const first = path[0];
  const travelled = Math.max(...path.map(p => Math.hypot(p[0] - first[0], p[1] - first[1])));
  if (travelled < 8) send("/tap", {x: first[0], y: first[1]});
  else send("/drag", {points: path});
  path = null;
});
screen.addEventListener("pointercancel", () => { path = null; });

document.addEventListener("keydown", event => {
  if (event.target.tagName === "TEXTAREA") return;
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  if (event.key === "Enter") send("/key", {key: "return"});
  else if (event.key === "Backspace") send("/key", {key: "backspace"});
  else if (event.key.length === 1) send("/type", {text: event.key});
  else return;
  event.preventDefault();
});

document.getElementById("back").addEventListener("click", () => send("/back"));
function device(what, identifier) {
  let push;
  if (what === "push" || what === "action") {
    try { push = JSON.parse(document.getElementById("push").value); }
    catch (error) { problem.textContent = "The push is not JSON."; return; }
  }
  send("/device", {do: what, identifier: identifier, push: push});
}
document.getElementById("background").addEventListener("click", () => device("background"));
document.getElementById("foreground").addEventListener("click", () => device("foreground"));
document.getElementById("open-push").addEventListener("click", () => device("push"));
document.getElementById("bookmark").addEventListener("click",
                                                    () => device("action", "bookmark_action"));
document.getElementById("discuss").addEventListener("click",
                                                   () => device("action", "discuss_action"));
follow();
</script>
</body>
</html>
)html";
}
