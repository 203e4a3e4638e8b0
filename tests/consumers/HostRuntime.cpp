// The host's own library named `runtime`, a name the SDK must leave free.
int hostRuntimeAnswer() { return 42; }
