"""Animation effects and text animations through Python: an effect's settings read and written
through the class and its interface, with the refusals of each converter; the read-only members;
an effect made and removed while the effect interface's binding is missing; a text animation's
effects and settings."""
import probe
from interpreter_messages import missing_argument

PRELUDE = """
import probe
from probe import attempt, chain
import zelkor.zeduva as z
a = z.animation
E, S, T = a.EffectType, a.EffectSubtype, a.EffectTriggerType
p = z.Presentation()
s = p.zeduva[0]
box = s.shapes.add_auto_shape(z.ShapeType.RECTANGLE, 10, 10, 200, 100)
seq = s.timeline.main_sequence
"""

# (property, accepted value, refused value, the refusal)
SETTERS = [
    ("type", "E.FLY", "47", "TypeError: can't build EffectType value from 'int'"),
    ("subtype", "S.LEFT", "E.FLY", "TypeError: can't build EffectSubtype value from 'EffectType'"),
    ("preset_class_type", "a.EffectPresetClassType.EXIT", "1",
     "TypeError: can't build EffectPresetClassType value from 'int'"),
    ("after_animation_type", "a.AfterAnimationType.HIDE_AFTER_ANIMATION", "a.BuildType.AS_ONE_OBJECT",
     "TypeError: can't build AfterAnimationType value from 'BuildType'"),
    ("stop_previous_sound", "True", "1", "TypeError: can't build bool from 'int'"),
    ("sound", "p.audios.add_audio(b'RIFF\\0\\0\\0\\0WAVEfmt ')", "box",
     "TypeError: can't build IAudio value from 'zelkor.zeduva.AutoShape'"),
    ("after_animation_color", "box.fill_format.solid_fill_color", "3",
     "TypeError: can't build IColorFormat value from 'int'"),
    ("timing", "seq.add_effect(box, E.FADE, S.NONE, T.AFTER_PREVIOUS).timing", "box",
     "TypeError: can't build ITiming value from 'zelkor.zeduva.AutoShape'"),
    ("behaviors", "seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK).behaviors", "'x'",
     "TypeError: can't build IBehaviorCollection value from 'str'"),
]


def test_settings_keep_what_they_accept_through_class_and_interface(build):
    out = build.run(prelude=PRELUDE, code=f"""
        e = seq.add_effect(box, E.FADE, S.NONE, T.WITH_PREVIOUS)
        print(e.type.name, e.subtype.name, e.preset_class_type.name, e.after_animation_type.name,
              e.stop_previous_sound, e.sound, type(e.after_animation_color).__name__)
        # A new effect has no behaviours and a timing of its own, triggered as it was added.
        print(type(e.timing).__name__, e.timing.trigger_type.name, type(e.behaviors).__name__, e.behaviors.count,
              e.timing == e.timing, e.timing == seq.add_effect(box, E.FADE, S.NONE, T.WITH_PREVIOUS).timing)
        e.timing.duration = 2.5
        print(e.timing.duration, repr(e))
        for view in (e, a.IEffect._cast_to(seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)).value):
            print(type(view).__name__)
            for name, good, bad, _ in {SETTERS!r}:
                value = eval(good)
                setattr(view, name, value)
                kept = getattr(view, name) == value
                print(name, kept, attempt(lambda: setattr(view, name, eval(bad))), getattr(view, name) == value)
    """).stdout.splitlines()
    assert out[:3] == ["FADE NONE ENTRANCE DO_NOT_DIM False None ColorFormat",
                       "Timing WITH_PREVIOUS BehaviorCollection 0 True False", "2.5 FADE NONE WITH_PREVIOUS"]
    rows = [f"{name} True {refusal} True" for name, _, _, refusal in SETTERS]
    assert out[3:] == ["Effect"] + rows + ["IEffect"] + rows


def test_the_related_objects_are_read_only(build):
    out = build.run(prelude=PRELUDE, code="""
        e = seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        print(e.sequence == seq, e.target_shape == box, type(e.text_animation).__name__,
              e.text_animation == e.text_animation)
        for name in ("sequence", "text_animation", "target_shape"):
            print(attempt(lambda: setattr(e, name, None)))
        print(attempt(lambda: delattr(e, "type")), attempt(lambda: len(e)))
        for name in ("sound", "timing", "behaviors", "after_animation_color"):
            setattr(e, name, None)
        print(e.sound, e.timing, e.behaviors, e.after_animation_color, repr(e))
    """).stdout.splitlines()
    assert out == [
        "True True TextAnimation True",
        "AttributeError: attribute 'sequence' of 'zelkor.zeduva.animation.Effect' objects is not writable",
        "AttributeError: attribute 'text_animation' of 'zelkor.zeduva.animation.Effect' objects is not writable",
        "AttributeError: attribute 'target_shape' of 'zelkor.zeduva.animation.Effect' objects is not writable",
        "TypeError: can't delete the 'type' attribute of 'zelkor.zeduva.animation.Effect' objects "
        "TypeError: object of type 'zelkor.zeduva.animation.Effect' has no len()",
        "None None None None FADE NONE",
    ]


IEFFECT = "WrpNs_Animation.WrpCs_IEffect_0CD08794"


def test_effects_work_while_the_effect_interface_is_unbound(build):
    out = build.run(prelude=PRELUDE + f"MESSAGE = {probe.binding_failure(IEFFECT, 'btp_CastAs')!r}\n", code="""
        e = seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        print(type(e).__name__, type(seq[0]).__name__, seq.count)
        seq.remove(e)
        print(seq.count)
        # Any other object passed as an effect, and a plain interface wrapper, meet the binding's refusal.
        print(attempt(lambda: seq.remove(box)) == attempt(lambda: a.IEffect.__new__(a.IEffect)) == f"TypeError: {MESSAGE}")
    """, env=build.env(ZELKOR_STANDIN_CORECLRWRAP_REFUSE=f"WrpNs_Zelkor.WrpNs_Zeduva.{IEFFECT}.btp_CastAs"))
    assert out.stdout.splitlines() == ["Effect Effect 1", "0", "True"]


def test_a_text_animation_makes_effects_and_keeps_its_settings(build):
    out = build.run(prelude=PRELUDE, code="""
        t = a.TextAnimation()
        print(t.build_type.name, t.effect_animate_background_shape)
        e = t.add_effect(E.APPEAR, S.NONE, T.AFTER_PREVIOUS)
        print(type(e).__name__, repr(e), e.sequence, e.target_shape, e.text_animation == t)
        print(attempt(lambda: t.add_effect(39, S.NONE, T.ON_CLICK)), attempt(lambda: t.add_effect(E.FADE, S.NONE)))
        view = a.ITextAnimation._cast_to(t).value
        for target in (t, view):
            target.build_type = a.BuildType.BY_LEVEL_PARAGRAPHS2
            target.effect_animate_background_shape = e
            print(type(target).__name__, target.build_type.name, target.effect_animate_background_shape == e,
                  attempt(lambda: setattr(target, "build_type", 3)),
                  attempt(lambda: setattr(target, "effect_animate_background_shape", box)))
            target.effect_animate_background_shape = None
            print(target.effect_animate_background_shape)
        made = view.add_effect(effect_type=E.FLY, subtype=S.UP, trigger_type=T.WITH_PREVIOUS)
        print(type(made).__name__, made.type.name, made.text_animation == t)
    """).stdout.splitlines()
    assert out == [
        "AS_ONE_OBJECT None",
        "Effect APPEAR NONE AFTER_PREVIOUS None None True",
        "TypeError: can't build EffectType value from 'int' "
        f"TypeError: {missing_argument('add_effect', 'trigger_type', 3)}",
        "TextAnimation BY_LEVEL_PARAGRAPHS2 True TypeError: can't build BuildType value from 'int' "
        "TypeError: can't build IEffect value from 'zelkor.zeduva.AutoShape'",
        "None",
        "ITextAnimation BY_LEVEL_PARAGRAPHS2 True TypeError: can't build BuildType value from 'int' "
        "TypeError: can't build IEffect value from 'zelkor.zeduva.AutoShape'",
        "None",
        "Effect FLY True",
    ]


# (effect type, the preset class an effect of that type reads): entrances, emphases, the ends of
# the motion paths' run, the media calls and the OLE verbs.
PRESET_CLASSES = [
    ("APPEAR", "ENTRANCE"), ("FADE", "ENTRANCE"), ("FLY", "ENTRANCE"), ("FLASH_ONCE", "ENTRANCE"),
    ("COLOR_TYPEWRITER", "ENTRANCE"), ("CURVE_UP_DOWN", "ENTRANCE"), ("ZOOM", "ENTRANCE"),
    ("SPIN", "EMPHASIS"), ("GROW_SHRINK", "EMPHASIS"), ("TRANSPARENCY", "EMPHASIS"), ("BLINK", "EMPHASIS"),
    ("BLAST", "EMPHASIS"), ("CHANGE_FONT_COLOR", "EMPHASIS"), ("WAVE", "EMPHASIS"), ("VERTICAL_GROW", "EMPHASIS"),
    ("PATH_4_POINT_STAR", "PATH"), ("PATH_USER", "PATH"), ("PATH_ZIGZAG", "PATH"),
    ("MEDIA_PAUSE", "MEDIA_CALL"), ("MEDIA_PLAY", "MEDIA_CALL"), ("MEDIA_STOP", "MEDIA_CALL"),
    ("OLE_OBJECT_SHOW", "OLE_ACTION_VERBS"), ("OLE_OBJECT_EDIT", "OLE_ACTION_VERBS"), ("OLE_OBJECT_OPEN", "OLE_ACTION_VERBS"),
]


def test_an_effect_is_of_the_preset_class_of_its_type_until_a_class_is_set(build):
    out = build.run(prelude=PRELUDE, code=f"""
        made = [(name, seq.add_effect(box, E[name], S.NONE, T.ON_CLICK).preset_class_type.name,
                 a.TextAnimation().add_effect(E[name], S.NONE, T.ON_CLICK).preset_class_type.name)
                for name, _ in {PRESET_CLASSES!r}]
        print([row for row in made if row[1] != row[2]])
        print(dict((name, got) for name, got, _ in made))
        e = seq.add_effect(box, E.FADE, S.NONE, T.ON_CLICK)
        e.type = E.SPIN
        print(e.preset_class_type.name)
        # A class that is set stays when the type changes, in a cloned slide and after a save.
        e.type = E.FLY
        e.preset_class_type = a.EffectPresetClassType.EXIT
        e.type = E.FADE
        clone = p.zeduva.add_clone(s)
        import io
        buffer = io.BytesIO()
        p.save(buffer, z.export.SaveFormat.PPTX)
        loaded = z.Presentation(io.BytesIO(buffer.getvalue()))
        print(e.preset_class_type.name, clone.timeline.main_sequence[seq.count - 1].preset_class_type.name,
              [x.preset_class_type.name for x in loaded.zeduva[0].timeline.main_sequence][-3:])
    """).stdout.splitlines()
    assert out[0] == "[]"
    assert out[1] == str(dict(PRESET_CLASSES))
    assert out[2:] == ["EMPHASIS", "EXIT EXIT ['OLE_ACTION_VERBS', 'OLE_ACTION_VERBS', 'EXIT']"]
