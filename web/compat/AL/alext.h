// The OpenAL Soft extensions the engine asks for, for emscripten's OpenAL, which ships no
// extension header (it answers which extensions it has at run time, as any OpenAL does).
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501
#define ALC_HRTF_SOFT 0x1992
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#define AL_NUM_RESAMPLERS_SOFT 0x1210
#define AL_SOURCE_RESAMPLER_SOFT 0x1212
#define AL_RESAMPLER_NAME_SOFT 0x1213
typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
typedef void (*LPALCDEVICEPAUSESOFT)(ALCdevice*);
typedef void (*LPALCDEVICERESUMESOFT)(ALCdevice*);
typedef const ALchar* (*LPALGETSTRINGISOFT)(ALenum, ALsizei);
