// Drives the official SignalR JavaScript client against our test hub.
//   node interop.mjs <hubUrl> check   connect, answer "greet" with a fire-and-forget "echo", stop
//   node interop.mjs <hubUrl> check-longpolling   the same over long polling only
//   node interop.mjs <hubUrl> bench   connect, on "go" (count, size) send count "bench"
//                                     invocations of a size-character string; stop on "finish"
import * as signalR from "@microsoft/signalr";

const [hubUrl, mode] = process.argv.slice(2);
const deadline = setTimeout(() => {
  console.error("interop: timed out");
  process.exit(2);
}, mode === "bench" ? 300_000 : 120_000);

const connection = new signalR.HubConnectionBuilder()
  .withUrl(hubUrl, {
    accessTokenFactory: () => "interop-token",
    ...(mode === "check-longpolling" ? { transport: signalR.HttpTransportType.LongPolling } : {}),
  })
  .configureLogging(signalR.LogLevel.Warning)
  .build();

let finished;
const done = new Promise((resolve) => (finished = resolve));

connection.on("greet", async (text) => {
  await connection.send("echo", text);
  finished();
});
connection.on("go", async (count, size) => {
  const payload = "x".repeat(size);
  const sends = [];
  for (let i = 0; i < count; i++) sends.push(connection.send("bench", payload));
  await Promise.all(sends);
});
connection.on("finish", () => finished());

try {
  await connection.start();
  console.log("connected");
  await done;
  await connection.stop();
  console.log("stopped");
  clearTimeout(deadline);
  process.exit(0);
} catch (error) {
  console.error("interop: " + error);
  process.exit(1);
}
