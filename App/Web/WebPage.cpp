/*
 * Builds the HTML document through which a browser shows and drives the client's screen, with the
 * caller's token written into its script. Once loaded, the script reads a stream of frames from
 * /frames, decodes each frame's pictures, draws them on the canvas and remembers the version
 * shown, which its next request sends as `after`. Pointer, wheel and key events go the other way
 * as JSON posts, chained on one promise so that each waits until the one before was answered or
 * failed. Requests in both directions carry the token, and a 403 from /frames stops the page
 * following the screen until it is reloaded.
 */
#include "App/Web/WebPage.h"

#include <string_view>

namespace {

// The text html() searches for and swaps for the token. It has to match, character for character,
// what stands between the quotes of the script's `const token` line, so a change to either needs
// the same change to the other. Only the first match is replaced: the same text placed higher up
// in the page, in a style or a label for instance, would take the token instead, and the script
// would send the bare mark with its requests.
constexpr const char* kTokenMark = "@TOKEN@";

} // namespace

// The token goes in as it is, inside a double-quoted script string that the script then joins to
// its query strings without encoding. So it must hold only characters that mean themselves in both
// places, as letters and digits do: a quote or a backslash would break the script, an `&` or `#`
// would cut the token short in the address. The page relies on the server for /frames and /pushes,
// which it fetches, and for /touch, /wheel, /type, /key, /back and /device, to which it posts and
// whose answers it parses as JSON with `ok` and `message`.
std::string WebPage::html(const std::string& token) {
    // The raw literal ends at the first `)html` followed by a quote, so the page may hold quotes
    // and backslashes but not that sequence. pngDecoder is also pasted as source text into the
    // worker threads, so it can use only its own names and the browser's globals. paint sets
    // `version` last: when a picture fails to decode, the canvas is untouched and the next request
    // asks from the old version. Its limit for the page's own decoder is a quarter of the picture:
    // of 750 by 1334 that is 250125 pixels, so a 750 by 333 patch is a band and 750 by 334 goes to
    // the browser's decoder.
    std::string page = R"html(<!doctype html>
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
  #pushes li { margin: 4px 0; }
  #typing { position: fixed; left: 0; top: 0; width: 1px; height: 1px; padding: 0; border: 0;
            opacity: 0; resize: none; pointer-events: none; }
</style>
</head>
<body>
<main>
  <div id="phone"><canvas id="screen" width="750" height="1334">The screen</canvas></div>
  <textarea id="typing" aria-label="Typing" autocomplete="off" spellcheck="false"></textarea>
  <aside>
    <button id="back" type="button">Back</button>
    <button id="background" type="button">Background</button>
    <button id="foreground" type="button">Foreground</button>
    <button id="resign" type="button">Resign active</button>
    <p id="device"></p>
    <textarea id="push" rows="3" cols="48" placeholder="A push as JSON"></textarea>
    <button id="open-push" type="button">Open push</button>
    <button id="bookmark" type="button">Bookmark</button>
    <button id="discuss" type="button">Discuss</button>
    <h3>Background</h3>
    <button id="refresh-pushes" type="button">Pushes sent to this device</button>
    <ol id="pushes"></ol>
    <p id="problem"></p>
    <pre id="dump"></pre>
  </aside>
</main>
<script>
"use strict";
const token = "@TOKEN@";
const screen = document.getElementById("screen");
const context = screen.getContext("2d");
// Moves are copied through this canvas: drawing a canvas onto itself copies its whole picture
// first, which costs a browser without a GPU tens of milliseconds a frame.
const band = document.createElement("canvas");
const bandContext = band.getContext("2d");
const dump = document.getElementById("dump");
const problem = document.getElementById("problem");
// The version the picture shows, and the one the dump shows.
let version = 0;
let dumpVersion = 0;
let size = [375, 667];

function showDump(shown, text) {
  if (shown < dumpVersion) return;
  dumpVersion = shown;
  dump.textContent = text;
}

function show(state) {
  if (state.dump !== undefined) showDump(state.version, state.dump);
}

// The page's decoder of the client's pictures, made by a function so that the thread that
// decodes them can be given the same source.
function pngDecoder() {
  // The deflate format's tables: the lengths and distances its codes stand for, and their extra
  // bits.
  const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67,
                      83, 99, 115, 131, 163, 195, 227, 258];
  const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                       5, 5, 0];
  const distanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
                        769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
                         11, 11, 12, 12, 13, 13];
  const codeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  // A table from the next bits of the stream, as many as the longest code, to the symbol and its
  // length (symbol << 4 | length); 0 where no code starts.
  function codeTable(lengths) {
    const longest = Math.max(1, ...lengths);
    const counts = new Array(16).fill(0);
    for (const length of lengths) counts[length]++;
    counts[0] = 0;
    const next = new Array(16).fill(0);
    for (let length = 1, code = 0; length < 16; length++) {
      code = (code + counts[length - 1]) << 1;
      next[length] = code;
    }
    const entries = new Uint32Array(1 << longest);
    lengths.forEach((length, symbol) => {
      if (length === 0) return;
      // Codes are sent from their top bit, and the stream is read from the lowest.
      let code = next[length]++;
      let reversed = 0;
      for (let bit = 0; bit < length; bit++, code >>= 1) reversed = reversed << 1 | code & 1;
      for (let at = reversed; at < entries.length; at += 1 << length)
        entries[at] = symbol << 4 | length;
    });
    return {entries, bits: longest};
  }

  const fixedCodes = {
    literals: codeTable(Array.from({length: 288},
                                   (_, s) => s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8)),
    distances: codeTable(new Array(30).fill(5)),
  };

  // Bits of a deflate stream, the lowest first, read from `data` at `position`. Past the end the
  // stream reads as zeros, which no well-formed stream reaches.
  class BitReader {
    constructor(data, position) {
      this.data = data;
      this.position = position;
      this.bits = 0;
      this.count = 0;
    }
    take(n) {
      for (; this.count < n; this.count += 8)
        this.bits |= (this.data[this.position++] | 0) << this.count;
      const value = this.bits & (1 << n) - 1;
      this.bits >>>= n;
      this.count -= n;
      return value;
    }
    decode(table) {
      for (; this.count < table.bits; this.count += 8)
        this.bits |= (this.data[this.position++] | 0) << this.count;
      const entry = table.entries[this.bits & (1 << table.bits) - 1];
      const length = entry & 15;
      if (length === 0) throw new Error("no such code");
      this.bits >>>= length;
      this.count -= length;
      return entry >>> 4;
    }
  }

  // The codes of a block that brings its own.
  function blockCodes(reader) {
    const literalCount = reader.take(5) + 257;
    const distanceCount = reader.take(5) + 1;
    const lengthCount = reader.take(4) + 4;
    const codeLengths = new Array(19).fill(0);
    for (let i = 0; i < lengthCount; i++) codeLengths[codeLengthOrder[i]] = reader.take(3);
    const lengthCodes = codeTable(codeLengths);
    const lengths = [];
    while (lengths.length < literalCount + distanceCount) {
      const symbol = reader.decode(lengthCodes);
      if (symbol < 16) {
        lengths.push(symbol);
        continue;
      }
      if (symbol === 16 && lengths.length === 0) throw new Error("nothing to repeat");
      const [value, times] = symbol === 16 ? [lengths[lengths.length - 1], 3 + reader.take(2)]
                           : symbol === 17 ? [0, 3 + reader.take(3)] : [0, 11 + reader.take(7)];
      for (let i = 0; i < times; i++) lengths.push(value);
    }
    if (lengths.length > literalCount + distanceCount) throw new Error("too many lengths");
    return {literals: codeTable(lengths.slice(0, literalCount)),
            distances: codeTable(lengths.slice(literalCount))};
  }

  // The symbols of one block into `out` from `at`; where it ends. Every symbol of a picture passes
  // here, so the reader's state is held in locals while it runs.
  function inflateSymbols(reader, codes, out, at) {
    const data = reader.data;
    let {bits, count, position} = reader;
    const literals = codes.literals.entries;
    const literalMask = (1 << codes.literals.bits) - 1;
    const distances = codes.distances.entries;
    const distanceMask = (1 << codes.distances.bits) - 1;
    for (;;) {
      // Enough for a code and a length's extra bits, then for a distance's code.
      for (; count < 24; count += 8) bits |= (data[position++] | 0) << count;
      const entry = literals[bits & literalMask];
      const codeLength = entry & 15;
      if (codeLength === 0) throw new Error("no such code");
      bits >>>= codeLength;
      count -= codeLength;
      const symbol = entry >>> 4;
      if (symbol < 256) {
        if (at === out.length) throw new Error("too long");
        out[at++] = symbol;
        continue;
      }
      if (symbol === 256) break;
      const code = symbol - 257;
      if (code >= 29) throw new Error("no such length");
      const extra = lengthExtra[code];
      const length = lengthBase[code] + (bits & (1 << extra) - 1);
      bits >>>= extra;
      count -= extra;
      for (; count < 24; count += 8) bits |= (data[position++] | 0) << count;
      const distanceEntry = distances[bits & distanceMask];
      const distanceLength = distanceEntry & 15;
      const distanceCode = distanceEntry >>> 4;
      if (distanceLength === 0 || distanceCode >= 30) throw new Error("no such distance");
      bits >>>= distanceLength;
      count -= distanceLength;
      const distanceBits = distanceExtra[distanceCode];
      for (; count < distanceBits; count += 8) bits |= (data[position++] | 0) << count;
      const distance = distanceBase[distanceCode] + (bits & (1 << distanceBits) - 1);
      bits >>>= distanceBits;
      count -= distanceBits;
      if (distance > at || at + length > out.length) throw new Error("out of bounds");
      // Most are runs of the byte before: flat areas, filtered.
      if (distance === 1) {
        out.fill(out[at - 1], at, at + length);
        at += length;
      } else {
        for (const end = at + length; at < end; at++) out[at] = out[at - distance];
      }
    }
    Object.assign(reader, {bits, count, position});
    return at;
  }

  // Inflates the deflate stream of `data` from `position` into `out`, which it must fill exactly.
  function inflate(data, position, out) {
    const reader = new BitReader(data, position);
    let at = 0;
    for (let last = 0; !last;) {
      last = reader.take(1);
      const type = reader.take(2);
      if (type === 0) {
        // The bits read ahead go back as whole bytes; the stored bytes start at a byte boundary.
        reader.position -= reader.count >> 3;
        reader.bits = 0;
        reader.count = 0;
        const start = reader.position;
        const length = data[start] | data[start + 1] << 8;
        if (start + 4 + length > data.length || at + length > out.length)
          throw new Error("too long");
        out.set(data.subarray(start + 4, start + 4 + length), at);
        reader.position = start + 4 + length;
        at += length;
      } else if (type === 1 || type === 2) {
        at = inflateSymbols(reader, type === 1 ? fixedCodes : blockCodes(reader), out, at);
      } else {
        throw new Error("no such block type");
      }
    }
    if (at !== out.length) throw new Error("too short");
  }

  // The pixels of an opaque eight-bit PNG, as the client writes them; null for any other PNG,
  // which the browser's own decoder reads.
  function decodePNG(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const signature = [137, 80, 78, 71, 13, 10, 26, 10];
    if (bytes.length < 8 || signature.some((byte, i) => bytes[i] !== byte)) return null;
    let width = 0;
    let height = 0;
    const parts = [];
    for (let at = 8; at + 8 <= bytes.length;) {
      const length = view.getUint32(at);
      const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
      const data = bytes.subarray(at + 8, at + 8 + length);
      if (data.length !== length) return null;
      if (type === "IHDR") {
        if (length < 13 || data[8] !== 8 || data[9] !== 2 || data[10] !== 0 || data[11] !== 0 ||
            data[12] !== 0)
          return null;
        width = view.getUint32(at + 8);
        height = view.getUint32(at + 12);
      } else if (type === "IDAT") {
        parts.push(data);
      } else if (type === "IEND") {
        break;
      }
      at += 12 + length;
    }
    const rowBytes = width * 3;
    if (width === 0 || height === 0 || width * height > 1 << 24 || parts.length === 0) return null;
    let stream = parts[0];
    if (parts.length > 1) {
      stream = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
      parts.reduce((at, part) => (stream.set(part, at), at + part.length), 0);
    }
    if (stream.length < 2 || (stream[0] & 15) !== 8 || stream[1] & 32) return null;
    const rows = new Uint8Array(height * (rowBytes + 1));
    try {
      inflate(stream, 2, rows);
    } catch (error) {
      return null;
    }
    const image = new ImageData(width, height);
    // Little-endian words, alpha in the top byte.
    const pixels = new Uint32Array(image.data.buffer);
    for (let y = 0, row = 1; y < height; y++, row += rowBytes + 1) {
      const filter = rows[row - 1];
      const first = y * width;
      if (filter > 4) return null;
      // The client's rows come less the row above, but for the first: each pixel is its word
      // above plus its three bytes, added in one sum with no carry from byte to byte.
      if (filter === 2 && y > 0) {
        for (let to = first, from = row; to < first + width; to++, from += 3) {
          const above = pixels[to - width];
          const difference = rows[from + 2] << 16 | rows[from + 1] << 8 | rows[from];
          pixels[to] = (above & 0x7f7f7f7f) + (difference & 0x7f7f7f7f) ^
                       (above ^ difference) & 0x80808080;
        }
        continue;
      }
      // The other filters are for other encoders' pictures, rarer and slower. The row above is
      // read from its pixels: a row less the row above leaves its bytes filtered.
      if (filter !== 0 && filter !== 2) {
        const byteAbove = at =>
            y > 0 ? pixels[first - width + (at / 3 | 0)] >>> at % 3 * 8 & 255 : 0;
        for (let i = 0; i < rowBytes; i++) {
          const left = i >= 3 ? rows[row + i - 3] : 0;
          const up = byteAbove(i);
          const upLeft = i >= 3 ? byteAbove(i - 3) : 0;
          if (filter === 1) {
            rows[row + i] += left;
          } else if (filter === 3) {
            rows[row + i] += (left + up) >> 1;
          } else {
            const estimate = left + up - upLeft;
            const fromLeft = Math.abs(estimate - left);
            const fromUp = Math.abs(estimate - up);
            const fromUpLeft = Math.abs(estimate - upLeft);
            rows[row + i] += fromLeft <= fromUp && fromLeft <= fromUpLeft ? left
                           : fromUp <= fromUpLeft ? up : upLeft;
          }
        }
      }
      for (let to = first, from = row; to < first + width; to++, from += 3)
        pixels[to] = 0xff000000 | rows[from + 2] << 16 | rows[from + 1] << 8 | rows[from];
    }
    return image;
  }

  return decodePNG;
}
const decodePNG = pngDecoder();

// Pictures are decoded on threads of the page's own: the page's main thread also takes the
// pointer's moves, which would wait while it decoded. A frame's files are shared among them, so
// that its bands (the two bars, as a list moves under them) are decoded side by side: as many
// threads as a frame brings files at most, one core left to the page. Each file comes back as its
// pixels, or null for one the browser's decoder must read.
const decoders = (() => {
  const count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
  try {
    const source = URL.createObjectURL(new Blob([
      "const decodePNG = (" + pngDecoder + ")();\n" +
      "onmessage = ({data}) => {\n" +
      "  const image = decodePNG(data.file);\n" +
      "  postMessage({id: data.id, width: image && image.width, height: image && image.height,\n" +
      "               pixels: image && image.data}, image ? [image.data.buffer] : []);\n" +
      "};\n"], {type: "text/javascript"}));
    return Array.from({length: count}, () => new Worker(source));
  } catch (error) {
    return [];
  }
})();
const decoding = new Map();
let decodes = 0;
for (const decoder of decoders) {
  decoder.onmessage = ({data}) => {
    decoding.get(data.id)(data.pixels && new ImageData(data.pixels, data.width, data.height));
    decoding.delete(data.id);
  };
}

// The pixels of each file, or null for those the browser's decoder must read; `areas` are their
// pixel counts. The largest go first, each to the thread with the fewest pixels to decode so far.
function decodeFiles(files, areas) {
  if (decoders.length === 0) return Promise.resolve(files.map(decodePNG));
  const loads = decoders.map(() => 0);
  const order = files.map((file, i) => i).sort((a, b) => areas[b] - areas[a]);
  const decoded = new Array(files.length);
  for (const i of order) {
    const least = loads.indexOf(Math.min(...loads));
    loads[least] += areas[i];
    decoded[i] = new Promise(resolve => {
      const id = ++decodes;
      decoding.set(id, resolve);
      decoders[least].postMessage({id, file: files[i]});
    });
  }
  return Promise.all(decoded);
}

// A frame: the pictures are decoded first, so the moves and patches land together. Bands are
// decoded by the page's own decoder; a picture of much of the screen (a new screen) by the
// browser's, which is faster, with its latency a small share of the whole.
async function paint(header, body) {
  const largest = header.pixelWidth * header.pixelHeight / 4;
  let offset = 0;
  const files = header.patches.map(([, , , , length]) => {
    offset += length;
    return body.slice(offset - length, offset);
  });
  const bands = header.patches.map(([, , width, height]) => width * height <= largest);
  const banded = list => list.filter((item, i) => bands[i]);
  const areas = banded(header.patches).map(([, , width, height]) => width * height);
  const decoded = await decodeFiles(banded(files), areas);
  const images = bands.map(band => band ? decoded.shift() : null);
  const pictures = await Promise.all(header.patches.map(([x, y], i) => {
    if (images[i]) return [images[i], x, y];
    const file = new Blob([files[i]], {type: "image/png"});
    return createImageBitmap(file).then(bitmap => [bitmap, x, y]);
  }));
  if (screen.width !== header.pixelWidth || screen.height !== header.pixelHeight) {
    screen.width = header.pixelWidth;
    screen.height = header.pixelHeight;
  }
  size = [header.width, header.height];
  screen.style.width = header.width + "px";
  screen.style.height = header.height + "px";
  for (const [x, y, width, height, by] of header.moves) {
    if (band.width < width || band.height < height) {
      band.width = Math.max(band.width, width);
      band.height = Math.max(band.height, height);
    }
    bandContext.drawImage(screen, x, y - by, width, height, 0, 0, width, height);
    context.drawImage(band, 0, 0, width, height, x, y, width, height);
  }
  for (const [picture, x, y] of pictures) {
    if (picture instanceof ImageData) {
      context.putImageData(picture, x, y);
    } else {
      context.drawImage(picture, x, y);
      picture.close();
    }
  }
  version = header.version;
  screen.dataset.version = String(version);
  if (header.dump !== undefined) showDump(header.version, header.dump);
}

// Messages: a 32-bit little-endian header length, the JSON header, the PNG files it lists.
async function readFrames(reader) {
  const decoder = new TextDecoder();
  let buffer = new Uint8Array(0);
  for (;;) {
    const {value, done} = await reader.read();
    if (done) return;
    const joined = new Uint8Array(buffer.length + value.length);
    joined.set(buffer);
    joined.set(value, buffer.length);
    buffer = joined;
    for (;;) {
      if (buffer.length < 4) break;
      const length = (buffer[0] | buffer[1] << 8 | buffer[2] << 16 | buffer[3] << 24) >>> 0;
      if (buffer.length < 4 + length) break;
      const header = JSON.parse(decoder.decode(buffer.subarray(4, 4 + length)));
      const patches = header.patches || [];
      const end = 4 + length + patches.reduce((sum, patch) => sum + patch[4], 0);
      if (buffer.length < end) break;
      const body = buffer.subarray(4 + length, end);
      buffer = buffer.subarray(end);
      if (header.version !== undefined) await paint(header, body);
    }
  }
}

async function follow() {
  for (;;) {
    try {
      const answer = await fetch("/frames?token=" + token + "&after=" + version);
      if (answer.status === 403) {
        problem.textContent = "Another page took over the screen: reload this one to use it.";
        return;
      }
      if (!answer.ok) throw new Error(answer.statusText);
      problem.textContent = "";
      await readFrames(answer.body.getReader());
    } catch (error) {
      problem.textContent = "The client does not answer.";
    }
    await new Promise(resolve => setTimeout(resolve, 500));
  }
}

// A web address the client opened: the phone would leave for its browser, the page opens a tab.
// Only web addresses, whatever the client sent.
function openLink(link) {
  if (typeof link === "string" && /^https?:\/\//i.test(link)) window.open(link, "_blank", "noopener");
}

// Inputs go one after another, in the order they were made.
let queue = Promise.resolve();
function send(path, body, quiet) {
  queue = queue.then(() => post(path, body, quiet));
}
async function post(path, body, quiet) {
  try {
    const answer = await fetch(path + "?token=" + token, {
      method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify(body || {}),
    });
    const result = await answer.json();
    if (!quiet) problem.textContent = result.ok ? "" : result.message;
    if (result.device) document.getElementById("device").textContent = result.device;
    if (result.state) show(result.state);
    if (Array.isArray(result.open)) result.open.forEach(openLink);
  } catch (error) {
    problem.textContent = "The client does not answer.";
  }
}

// Moves made while earlier inputs are on their way go together, each step kept: the client shows
// them a frame each, as the pointer made them. Wheel turns go as one.
let steps = null;
function sendMove(point, t) {
  const waiting = steps !== null;
  steps = waiting ? steps : [];
  steps.push({x: point[0], y: point[1], t});
  if (waiting) return;
  queue = queue.then(() => {
    const sent = steps;
    steps = null;
    return post("/touch", {phase: "move", steps: sent}, true);
  });
}
let wheel = null;
function sendWheel(point, dx, dy) {
  if (wheel) {
    wheel.delta[0] += dx;
    wheel.delta[1] += dy;
    return;
  }
  wheel = {x: point[0], y: point[1], delta: [dx, dy]};
  queue = queue.then(() => {
    const turn = wheel;
    wheel = null;
    return post("/wheel", turn, true);
  });
}

function pointOf(event) {
  const box = screen.getBoundingClientRect();
  return [(event.clientX - box.left) * size[0] / box.width,
          (event.clientY - box.top) * size[1] / box.height];
}

// A press that moves less than this is a tap, whatever the hand's tremor.
const slop = 4;
// A pointer resting this long (ms) before it is released lets go of the list without a glide.
const rest = 100;
let pressed = null;
screen.addEventListener("pointerdown", event => {
  screen.setPointerCapture(event.pointerId);
  const point = pointOf(event);
  pressed = {from: point, moving: false, moved: event.timeStamp};
  send("/touch", {phase: "down", x: point[0], y: point[1], t: event.timeStamp});
  event.preventDefault();
});
screen.addEventListener("pointermove", event => {
  if (!pressed) return;
  const point = pointOf(event);
  if (!pressed.moving &&
      Math.hypot(point[0] - pressed.from[0], point[1] - pressed.from[1]) < slop) return;
  pressed.moving = true;
  pressed.moved = event.timeStamp;
  sendMove(point, event.timeStamp);
});
screen.addEventListener("pointerup", event => {
  if (!pressed) return;
  const point = pressed.moving ? pointOf(event) : pressed.from;
  const still = event.timeStamp - pressed.moved >= rest;
  pressed = null;
  send("/touch", {phase: "up", x: point[0], y: point[1], still, t: event.timeStamp});
});
screen.addEventListener("pointercancel", () => {
  if (!pressed) return;
  pressed = null;
  send("/touch", {phase: "cancel"});
});
screen.addEventListener("wheel", event => {
  const unit = event.deltaMode === 1 ? 16 : event.deltaMode === 2 ? size[1] : 1;
  sendWheel(pointOf(event), event.deltaX * unit, event.deltaY * unit);
  event.preventDefault();
}, {passive: false});

// Named keys ("Shift", "ArrowUp", "F1", "Dead") are words of Latin letters and digits; any other
// key value is the text the key types, an emoji's joined sequence as much as a letter.
function typesText(key) {
  return key !== "" && !/^[A-Za-z][A-Za-z0-9]+$/.test(key);
}

// An input method, an emoji picker and a paste hand their text only to a focused field, so this
// hidden one keeps the focus while the screen is in use. A key that types is taken at its keydown
// and never reaches the field; what does reach it is sent once it is final, and only once.
const typing = document.getElementById("typing");
function sendTyped() {
  const text = typing.value;
  typing.value = "";
  if (text !== "") send("/type", {text});
}
typing.addEventListener("input", event => {
  if (!event.isComposing) sendTyped();
});
typing.addEventListener("compositionend", sendTyped);
screen.addEventListener("pointerdown", () => typing.focus({preventScroll: true}));
typing.focus({preventScroll: true});

document.addEventListener("keydown", event => {
  const field = event.target.tagName === "TEXTAREA" || event.target.tagName === "INPUT";
  if (field && event.target !== typing) return;
  if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
  if (event.key === "Enter") send("/key", {key: "return"});
  else if (event.key === "Backspace") send("/key", {key: "backspace"});
  else if (event.key === "ArrowLeft") send("/key", {key: "left"});
  else if (event.key === "ArrowRight") send("/key", {key: "right"});
  else if (typesText(event.key)) send("/type", {text: event.key});
  else return;
  event.preventDefault();
});

document.getElementById("back").addEventListener("click", () => send("/back"));
function device(what, identifier, given) {
  let push = given;
  if (!push && (what === "push" || what === "action")) {
    try { push = JSON.parse(document.getElementById("push").value); }
    catch (error) { problem.textContent = "The push is not JSON."; return; }
  }
  send("/device", {do: what, identifier: identifier, push: push});
}
function pushButton(title, action) {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = title;
  button.addEventListener("click", action);
  return button;
}
async function loadPushes() {
  try {
    const answer = await fetch("/pushes?token=" + token);
    const result = await answer.json();
    problem.textContent = result.ok ? "" : result.message;
    const list = document.getElementById("pushes");
    list.replaceChildren();
    for (const push of result.pushes || []) {
      const item = document.createElement("li");
      const alert = push.aps && typeof push.aps.alert === "string" ? push.aps.alert : "(no text)";
      item.append(alert + " ",
                  pushButton("Open", () => device("push", undefined, push)),
                  pushButton("Bookmark", () => device("action", "bookmark_action", push)),
                  pushButton("Discuss", () => device("action", "discuss_action", push)));
      list.append(item);
    }
  } catch (error) {
    problem.textContent = "The client does not answer.";
  }
}
document.getElementById("background").addEventListener("click", () => {
  device("background");
  loadPushes();
});
document.getElementById("foreground").addEventListener("click", () => device("foreground"));
document.getElementById("resign").addEventListener("click", () => device("resign"));
document.getElementById("refresh-pushes").addEventListener("click", loadPushes);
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
    // The string_view measures the mark without its closing zero, seven characters, so the quotes
    // around it stay: with the token abc the script line reads const token = "abc". The token may
    // be longer or shorter than the mark, as the rest of the page shifts to fit. If the mark were
    // missing from the literal, find would give npos and replace would throw std::out_of_range, so
    // a page without its token is not returned.
    page.replace(page.find(kTokenMark), std::string_view(kTokenMark).size(), token);
    // Each call starts again from the literal, so the mark is there to be found every time and the
    // token of one call does not show up in the page of another. The price is a fresh copy of the
    // whole page per call.
    return page;
}
