"""Sound effects: each ABC file in sounds/ is played on General MIDI instruments."""

from jobs import Job

from .score import Score

_LIMITS = r"(\d+) dB below a note, at most (\d+(?:\.\d+)?) s"


def jobs(folders):
    for source in sorted((folders.source / "sounds").glob("*.abc")):
        output = folders.out / "audio" / f"{source.stem}.mp3"
        yield Job(_write_effect, (source, output), [source], [output])


def _write_effect(source, output):
    from . import sound

    score = Score(source)
    softer, longest = map(float, score.field("N:", _LIMITS))
    played = sound.from_onset(sound.render(source, score.midi(), reverb=True))
    effect = sound.until_silence(played[: int(longest * sound.RATE)])
    effect = sound.fade_out(effect, len(effect) / sound.RATE / 3)
    sound.write_mp3(sound.levelled(effect, sound.NOTE_LOUDNESS_DB - softer), output)
