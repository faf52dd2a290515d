// The engine's version text.
namespace sw {
const char* EngineVersion() { return "0.1"; }
}  // namespace sw
