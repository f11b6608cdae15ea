/*
 * Keeps a playback position in clip frames and moves it as output is mixed, blending linearly
 * between neighbouring frames to change rate and pitch. Play registers the source with
 * AudioSystem, whose Mix then calls Render to add sound or Advance to move on silently. Both use
 * up the start delay first, step by pitch times clip rate over output rate, and stop the source
 * when it runs off an end without looping. A paused source still counts as playing_, which is how
 * Play tells resuming from starting.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSource::SetClip(AudioClipPtr c) {
    // Setting the same clip again leaves its playback undisturbed.
    if (c == clip_) return;
    Stop();
    clip_ = std::move(c);
}

// The finite check is needed because clamp lets NaN through.
void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
void AudioSource::SetPitch(float p) { pitch_ = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f; }

void AudioSource::Play() {
    if (!clip_) return;
    if (paused_ && playing_) {
        paused_ = false;
    } else {
        // Backwards playback starts on the last frame; from 0 the first step would already leave
        // the clip.
        position_ = pitch_ < 0 ? clip_->samples() - 1 : 0;
        playing_ = true;
        paused_ = false;
    }
    delayFrames = 0;
    // A source that is not active yet only remembers that it plays; OnEnable registers it.
    if (isActiveAndEnabled()) AudioSystem::Register(this);
}

// Clearing the flags makes Play start over instead of resuming. The delay is set last because Play
// zeroes it; it counts output frames, so 0.5 s is 24000.
void AudioSource::PlayDelayed(float seconds) {
    paused_ = false;
    playing_ = false;
    Play();
    delayFrames = std::max(0.0f, seconds) * AudioSystem::kRate;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    delayFrames = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::time() const { return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // The inner max keeps the upper bound from falling below 0 for an empty clip, which clamp does
    // not allow.
    position_ = std::clamp(static_cast<double>(seconds) * clip_->frequency(), 0.0, static_cast<double>(std::max(clip_->samples() - 1, 0)));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
    else if (playing_) AudioSystem::Register(this);
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(this);
}

void AudioSource::Advance(int frames, int rate) {
    if (!clip_ || !playing_ || paused_) return;
    if (delayFrames > 0) {
        double d = std::min<double>(delayFrames, frames);
        delayFrames -= d;
        frames -= static_cast<int>(d);
        if (frames <= 0) return;
    }
    int n = clip_->samples();
    position_ += static_cast<double>(pitch_) * clip_->frequency() / rate * frames;
    if (position_ >= n || position_ < 0) {
        if (loop && n > 0) {
            // The overshoot carries into the next round. fmod keeps the sign, hence the
            // correction: -3 in a 10-frame clip becomes 7.
            position_ = std::fmod(position_, static_cast<double>(n));
            if (position_ < 0) position_ += n;
        } else {
            Stop();
        }
    }
}

void AudioSource::Render(float* out, int frames, int rate, float gain) {
    if (!clip_ || !playing_ || paused_) return;
    int f = 0;
    if (delayFrames > 0) {
        // Sound starts on a whole output frame, so a delay of 10.25 waits 11.
        int d = static_cast<int>(std::min<double>(std::ceil(delayFrames), frames));
        delayFrames = std::max(0.0, delayFrames - d);
        f = d;
    }
    const int n = clip_->samples();
    const int ch = clip_->channels();
    const float* d = clip_->data().data();
    const double step = static_cast<double>(pitch_) * clip_->frequency() / rate;
    if (n == 0) {
        Stop();
        return;
    }
    if (step == 0) return;  // pitch 0: stands still, silent
    const float g = mute ? 0.0f : gain * volume_;
    // A mono clip feeds both sides; channels past the second are not heard.
    const int right = ch > 1 ? 1 : 0;
    while (f < frames) {
        if (position_ >= n || position_ < 0) {
            if (!loop) {
                Stop();
                return;
            }
            position_ = std::fmod(position_, static_cast<double>(n));
            if (position_ < 0) position_ += n;
        }
        // Frames that stay inside [0, n - 1) need no wrap checks.
        int safe;
        // Counts the steps that still have a right-hand neighbour. With n = 10, position 7.5 and
        // step 1 that is 2 frames, at 7.5 and 8.5; 9.5 is left to the code after the loop.
        // Backwards from 2.5 it is also 2, at 2.5 and 1.5.
        if (step > 0) safe = static_cast<int>(std::ceil((n - 1 - position_) / step));
        else safe = position_ < n - 1 ? static_cast<int>(std::ceil(position_ / -step)) - 1 : 0;
        safe = std::clamp(safe, 0, frames - f);
        double pos = position_;
        float* o = out + 2 * f;
        for (int k = 0; k < safe; ++k) {
            int i = static_cast<int>(pos);
            float t = static_cast<float>(pos - i);
            const float* a = d + i * ch;
            const float* b = a + ch;
            o[0] += (a[0] + (b[0] - a[0]) * t) * g;
            o[1] += (a[right] + (b[right] - a[right]) * t) * g;
            o += 2;
            pos += step;
        }
        f += safe;
        position_ = pos;
        if (f >= frames) break;
        // The last frame before the end (or the wrap): blend towards the start when looping.
        int i = std::clamp(static_cast<int>(position_), 0, n - 1);
        int j = i + 1 < n ? i + 1 : (loop ? 0 : i);
        float t = static_cast<float>(position_ - std::floor(position_));
        out[2 * f] += (d[i * ch] + (d[j * ch] - d[i * ch]) * t) * g;
        out[2 * f + 1] += (d[i * ch + right] + (d[j * ch + right] - d[i * ch + right]) * t) * g;
        position_ += step;
        ++f;
    }
    // The last output frame may have stepped past an end; settling it now keeps isPlaying and
    // timeSamples right until the next call.
    if (position_ >= n || position_ < 0) {
        if (loop) {
            position_ = std::fmod(position_, static_cast<double>(n));
            if (position_ < 0) position_ += n;
        } else {
            Stop();
        }
    }
}

} // namespace Engine
