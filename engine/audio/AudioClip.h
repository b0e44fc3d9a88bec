#pragma once
// A sound the game can play: a name, the file it comes from and its length. Clips are loaded from the
// asset folder by name ("Sounds/SFXs/ClickButton" finds Sounds/SFXs/ClickButton.wav or .ogg) and kept for
// the run, so the same name gives the same clip. A missing or unreadable clip is logged and gives none;
// playing none does nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // A clip with no file behind it (for tests and generated sounds); it plays in silence.
    AudioClip(std::string name, float lengthSeconds);

    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // Forgets the loaded clips (clips still held elsewhere stay valid).
    static void ClearCache();

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }
    // Seconds; 0 when the format does not tell (an OGG file).
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }

private:
    std::string _name;
    std::filesystem::path _path;
    float _length = 0;
    int _frequency = 0;
    int _channels = 0;
};

}  // namespace engine
