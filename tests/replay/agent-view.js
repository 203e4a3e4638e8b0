// The agent's side of a co-browse in a page: the customer events that the hub delivered, turned
// back into session-replay events and played with rrweb's Replayer. Load it after rrweb's UMD
// build, which defines the global `rrweb`; it defines the global `agentView`.
(function () {
  "use strict";

  // A payload is the session-replay event's ISO 8859-1 text in one zlib stream, whose bytes
  // travel as characters of the same codes; an event that holds a character outside ISO 8859-1
  // travels as its plain JSON text instead.
  async function decodePayload(payload) {
    if (payload.charCodeAt(0) !== 0x78 || payload.charCodeAt(1) !== 0xda) return JSON.parse(payload);
    const bytes = new Uint8Array(payload.length);
    for (let i = 0; i < payload.length; i++) {
      const code = payload.charCodeAt(i);
      if (code > 0xff) throw new Error(`compressed payload holds character ${code} at ${i}`);
      bytes[i] = code;
    }
    // "deflate" is the zlib format: header, deflate data and the Adler-32 check.
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
    const plain = new Uint8Array(await new Response(inflated).arrayBuffer());
    // Byte by byte back to text: TextDecoder's "latin1" is windows-1252, which differs.
    let text = "";
    for (let i = 0; i < plain.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, plain.subarray(i, i + 0x8000));
    }
    return JSON.parse(text);
  }

  function decodeCustomerEvents(customerEvents) {
    return Promise.all(customerEvents.map((customerEvent) => decodePayload(customerEvent.payload)));
  }

  // Plays the whole session once, with its own timing, into `root`.
  async function play(customerEvents, root) {
    const events = await decodeCustomerEvents(customerEvents);
    const replayer = new rrweb.Replayer(events, { root });
    replayer.play();
    return replayer;
  }

  window.agentView = { decodePayload, decodeCustomerEvents, play };
})();
