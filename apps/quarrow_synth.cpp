// Turns sound recipes into WAV files. The build runs it.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "synth/finishing.h"
#include "synth/recipe.h"

int main(int argc, char** argv) {
  using namespace Quarrow;
  constexpr int kFirstRecipe = 3;
  // `argv[0]` is the program itself, so recipes start at index 3, and an `argc` of 3 means that
  // none was given.
  if (argc <= kFirstRecipe) {
    Log::Error("Usage: quarrow-synth <output folder> <instruments file> <recipe file>...");
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const Synth::Instruments instruments = Synth::ReadInstruments(Node::FromFile(argv[2]));
    for (const std::filesystem::path recipe : std::span(argv, argc).subspan(kFirstRecipe)) {
      const Synth::Samples sound = Synth::Render(Node::FromFile(recipe), instruments);
      // Only the recipe's file name is kept: `sounds/hit.yaml` becomes `hit.wav` in the output
      // folder, so recipes from different folders need different names.
      WriteFileSafely(folder / recipe.filename().replace_extension(".wav"),
                      EncodeWav(Synth::ToSixteenBits(sound), Synth::kSampleRate));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    // The first failure ends the run: later recipes are not rendered.
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
