using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;
using System.Reflection;

namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// A slide's animation: its main sequence, its interactive sequences and its text animations.
    /// The copy for a cloned slide holds copies of all three, whose effects animate the clone's
    /// shapes.
    /// </summary>
    public partial class AnimationTimeLine : IAnimationTimeLine
    {
        private readonly Sequence mainSequence = new Sequence();
        private readonly SequenceCollection interactiveSequences = new SequenceCollection();
        private readonly TextAnimationCollection textAnimations;

        public AnimationTimeLine() => textAnimations = new TextAnimationCollection(this);

        public ISequenceCollection InteractiveSequences => interactiveSequences;

        public ISequence MainSequence => mainSequence;

        public ITextAnimationCollection TextAnimationCollection => textAnimations;

        /// <summary>A copy whose effects and trigger shapes are the shapes that `shapes` maps them to.</summary>
        internal AnimationTimeLine Copy(Func<IShape, IShape> shapes)
        {
            var copy = new AnimationTimeLine();
            var texts = new Dictionary<ITextAnimation, ITextAnimation>();
            foreach (var text in textAnimations.OfType<TextAnimation>())
            {
                var made = text.Copy();
                texts[text] = made;
                copy.textAnimations.Add(made);
            }
            var effects = new Dictionary<IEffect, IEffect>();
            mainSequence.CopyTo(copy.mainSequence, shapes, texts, effects);
            foreach (var sequence in interactiveSequences.OfType<Sequence>())
            {
                var made = (Sequence)copy.interactiveSequences.Add(shapes(sequence.TriggerShape));
                sequence.CopyTo(made, shapes, texts, effects);
            }
            foreach (var pair in texts)
            {
                var background = pair.Key.EffectAnimateBackgroundShape;
                if (background != null && effects.TryGetValue(background, out var made))
                    pair.Value.EffectAnimateBackgroundShape = made;
            }
            return copy;
        }
    }

    /// <summary>
    /// An ordered list of effects. Each creation adds a new effect at the end for its target (a
    /// shape; the shape whose text holds the paragraph; a chart, by series or category with an index,
    /// or by element with a series and a categories index), which it requires, and returns it. The
    /// queries by shape and paragraph find the effects that animate that target (none for no target).
    /// </summary>
    public partial class Sequence : HoldingCollection<IEffect, Sequence>, ISequence
    {
        [field: Shared]
        public IShape TriggerShape { get; set; }

        public IEnumerable AsIEnumerable => this;

        public IEffect AddEffect(IShape shape, EffectType effect_type, EffectSubtype subtype, EffectTriggerType trigger_type) =>
            Append(new Effect(Required(shape, nameof(shape)), effect_type, subtype, trigger_type));

        public IEffect AddEffect(IParagraph paragraph, EffectType effect_type, EffectSubtype subtype,
                                 EffectTriggerType trigger_type)
        {
            var shape = Effect.ShapeOf(Required(paragraph, nameof(paragraph))) ??
                        throw new ArgumentException("The paragraph is in no shape's text.", nameof(paragraph));
            return Append(new Effect(shape, effect_type, subtype, trigger_type) { Paragraph = paragraph });
        }

        public IEffect AddEffect(Charts.IChart chart, EffectChartMajorGroupingType type, int index, EffectType effect_type,
                                 EffectSubtype subtype, EffectTriggerType trigger_type) =>
            Append(new Effect(Required(chart, nameof(chart)), effect_type, subtype, trigger_type)
            {
                ChartPart = new ChartPart(type.ToString(), NotNegative(index, nameof(index)))
            });

        public IEffect AddEffect(Charts.IChart chart, EffectChartMinorGroupingType type, int series_index,
                                 int categories_index, EffectType effect_type, EffectSubtype subtype,
                                 EffectTriggerType trigger_type) =>
            Append(new Effect(Required(chart, nameof(chart)), effect_type, subtype, trigger_type)
            {
                ChartPart = new ChartPart(type.ToString(), NotNegative(series_index, nameof(series_index)),
                                          NotNegative(categories_index, nameof(categories_index)))
            });

        void ISequence.Remove(IEffect item) => Remove(item);

        public void RemoveByShape(IShape shape)
        {
            for (int i = Count - 1; i >= 0; --i)
                if (Animates(this[i], shape)) RemoveAt(i);
        }

        public IEffect[] GetEffectsByShape(IShape shape) => this.Where(effect => Animates(effect, shape)).ToArray();

        public IEffect[] GetEffectsByParagraph(IParagraph paragraph) =>
            paragraph == null ? Array.Empty<IEffect>()
                : this.Where(effect => effect is Effect own && ReferenceEquals(own.Paragraph, paragraph)).ToArray();

        public int GetCount(IShape shape) => this.Count(effect => Animates(effect, shape));

        /// <summary>Adds copies of this sequence's effects to the other, recording each copy.</summary>
        internal void CopyTo(Sequence other, Func<IShape, IShape> shapes, Dictionary<ITextAnimation, ITextAnimation> texts,
                             Dictionary<IEffect, IEffect> effects)
        {
            foreach (var effect in this.OfType<Effect>())
            {
                var made = effect.Copy(shapes, texts);
                effects[effect] = made;
                other.Add(made);
            }
        }

        internal IEffect Append(Effect effect)
        {
            Add(effect);
            return effect;
        }

        private static bool Animates(IEffect effect, IShape shape) => shape != null && ReferenceEquals(effect.TargetShape, shape);

        private static T Required<T>(T value, string name) where T : class =>
            value ?? throw new ArgumentNullException(name);

        private static int NotNegative(int value, string name) =>
            value >= 0 ? value : throw new ArgumentOutOfRangeException(name, value, "The index cannot be negative.");
    }

    /// <summary>The interactive sequences of a time line, each started by a click on its trigger shape.</summary>
    public partial class SequenceCollection : Collection<ISequence>, ISequenceCollection
    {
        public IEnumerable AsIEnumerable => this;

        /// <summary>A new empty sequence at the end, started by the shape (which it requires).</summary>
        public ISequence Add(IShape shape_trigger)
        {
            var sequence = new Sequence
            {
                TriggerShape = shape_trigger ?? throw new ArgumentNullException(nameof(shape_trigger))
            };
            base.Add(sequence);
            return sequence;
        }

        void ISequenceCollection.Remove(ISequence item) => Remove(item);
    }

    /// <summary>The part of a chart that an effect animates: a grouping with one index or two.</summary>
    internal sealed class ChartPart
    {
        internal ChartPart(string grouping, params int[] indices)
        {
            Grouping = grouping;
            Indices = indices;
        }

        internal string Grouping { get; }

        internal int[] Indices { get; }

        public override string ToString() => $"{Grouping} {string.Join(" ", Indices)}";
    }

    /// <summary>
    /// An effect: its target (a shape, a paragraph of a shape's text, a part of a chart, or none
    /// when a text animation made it), how it animates it and what follows. It starts with no
    /// behaviours and a timing of its own that it is triggered by. It knows the sequence that holds
    /// it; its text animation is the one that made it, else one of its own, made on first read. Its
    /// text tells its type, subtype, trigger and chart part. Its preset class is the one its type
    /// belongs to until a class is set.
    /// </summary>
    public partial class Effect : IHeld<Sequence>, IPart
    {
        private ITextAnimation textAnimation;

        private EffectPresetClassType? presetClass;

        internal Effect(IShape target, EffectType type, EffectSubtype subtype, EffectTriggerType trigger)
        {
            TargetShape = target;
            AfterAnimationColor = new ColorFormat { Owner = this };
            Type = type;
            Subtype = subtype;
            Timing = new Timing { TriggerType = trigger };
        }

        /// <summary>The sequence that holds the effect, or null.</summary>
        internal Sequence Owner { get; set; }

        Sequence IHeld<Sequence>.Owner { get => Owner; set => Owner = value; }

        /// <summary>What the effect's own parts (its colour) lie with: the shape it animates.</summary>
        object IPart.Owner { get => TargetShape; set { } }

        /// <summary>The paragraph the effect animates, or null for a whole shape.</summary>
        [field: Shared]
        internal IParagraph Paragraph { get; set; }

        internal ChartPart ChartPart { get; set; }

        internal ITextAnimation MadeBy { set => textAnimation = value; }

        public ISequence Sequence => Owner;

        public ITextAnimation TextAnimation => textAnimation ??= new global::Zelkor.Zeduva.Animation.TextAnimation();

        public EffectPresetClassType PresetClassType
        {
            get => presetClass ?? PresetClasses.Of(Type);
            set => presetClass = value;
        }

        public IBehaviorCollection Behaviors { get; set; } = new BehaviorCollection();

        public ITiming Timing { get; set; }

        [field: Shared]
        public IShape TargetShape { get; private set; }

        public IColorFormat AfterAnimationColor { get; set; }

        public override string ToString() =>
            $"{Type} {Subtype}" + (Timing == null ? "" : $" {Timing.TriggerType}") +
            (ChartPart == null ? "" : $" by {ChartPart}");

        /// <summary>The shape whose text frame holds the paragraph, or null.</summary>
        internal static IShape ShapeOf(IParagraph paragraph) =>
            (paragraph as global::Zelkor.Zeduva.Paragraph)?.Owner?.Frame?.Owner as IShape;

        /// <summary>A copy in no sequence that animates what `shapes` maps the target to (the paragraph
        /// at the same place of the mapped shape's text) with the mapped text animation.</summary>
        internal Effect Copy(Func<IShape, IShape> shapes, Dictionary<ITextAnimation, ITextAnimation> texts)
        {
            var copy = (Effect)MemberwiseClone();
            copy.Owner = null;
            copy.TargetShape = TargetShape == null ? null : shapes(TargetShape);
            copy.Paragraph = SameParagraph(Paragraph, copy.TargetShape);
            copy.AfterAnimationColor = FillColors.Copy(AfterAnimationColor, copy);
            copy.Timing = OwnParts.Copy(Timing);
            copy.Behaviors = OwnParts.Copy(Behaviors);
            if (textAnimation != null)
                copy.textAnimation = texts.TryGetValue(textAnimation, out var made) ? made
                    : (textAnimation as global::Zelkor.Zeduva.Animation.TextAnimation)?.Copy() ?? textAnimation;
            return copy;
        }

        private static IParagraph SameParagraph(IParagraph paragraph, IShape shape)
        {
            if (paragraph is not global::Zelkor.Zeduva.Paragraph own || own.Owner == null) return paragraph;
            int at = own.Owner.IndexOf(paragraph);
            var paragraphs = (shape as IAutoShape)?.TextFrame?.Paragraphs as ParagraphCollection;
            return paragraphs != null && at >= 0 && at < paragraphs.Count ? paragraphs[at] : paragraph;
        }
    }

    /// <summary>
    /// The preset class of each effect type: the motion paths (the PATH_ types), the media calls,
    /// the OLE object verbs, the emphasis effects, which change a shape that stays on the slide, and
    /// the entrance effects, the rest. A type that brings a shape in also takes it out; an effect
    /// made of one is an entrance until its class is set to exit.
    /// </summary>
    internal static class PresetClasses
    {
        private static readonly HashSet<EffectType> Emphasis = new HashSet<EffectType>
        {
            EffectType.BLAST, EffectType.BLINK, EffectType.BOLD_FLASH, EffectType.BOLD_REVEAL, EffectType.BRUSH_ON_COLOR,
            EffectType.BRUSH_ON_UNDERLINE, EffectType.CHANGE_FILL_COLOR, EffectType.CHANGE_FONT,
            EffectType.CHANGE_FONT_COLOR, EffectType.CHANGE_FONT_SIZE, EffectType.CHANGE_FONT_STYLE,
            EffectType.CHANGE_LINE_COLOR, EffectType.COLOR_BLEND, EffectType.COLOR_WAVE, EffectType.COMPLEMENTARY_COLOR,
            EffectType.COMPLEMENTARY_COLOR2, EffectType.CONTRASTING_COLOR, EffectType.DARKEN, EffectType.DESATURATE,
            EffectType.FLASH_BULB, EffectType.FLICKER, EffectType.GROW_SHRINK, EffectType.GROW_WITH_COLOR,
            EffectType.LIGHTEN, EffectType.SHIMMER, EffectType.SPIN, EffectType.STYLE_EMPHASIS, EffectType.TEETER,
            EffectType.TRANSPARENCY, EffectType.VERTICAL_GROW, EffectType.WAVE,
        };

        internal static EffectPresetClassType Of(EffectType type) => type switch
        {
            >= EffectType.PATH_4_POINT_STAR and <= EffectType.PATH_ZIGZAG => EffectPresetClassType.PATH,
            EffectType.MEDIA_PAUSE or EffectType.MEDIA_PLAY or EffectType.MEDIA_STOP => EffectPresetClassType.MEDIA_CALL,
            EffectType.OLE_OBJECT_SHOW or EffectType.OLE_OBJECT_EDIT or EffectType.OLE_OBJECT_OPEN =>
                EffectPresetClassType.OLE_ACTION_VERBS,
            _ when Emphasis.Contains(type) => EffectPresetClassType.EMPHASIS,
            _ => EffectPresetClassType.ENTRANCE,
        };
    }

    /// <summary>
    /// Copies of what an effect owns, its timing and its behaviours: each object of the animation
    /// model is copied with the lists and objects of the model it holds (an object reached twice is
    /// copied once), except the animated properties, of which there is one object per value.
    /// </summary>
    internal static class OwnParts
    {
        private static readonly MethodInfo ShallowCopy =
            typeof(object).GetMethod("MemberwiseClone", BindingFlags.Instance | BindingFlags.NonPublic);

        internal static T Copy<T>(T part) where T : class =>
            (T)Copy(part, new Dictionary<object, object>(ReferenceEqualityComparer.Instance));

        private static object Copy(object part, Dictionary<object, object> made)
        {
            if (part == null) return null;
            if (made.TryGetValue(part, out var done)) return done;
            var type = part.GetType();
            if (part is Array array)
            {
                var fresh = (Array)array.Clone();
                made[part] = fresh;
                if (!type.GetElementType().IsValueType)
                    for (int i = 0; i < fresh.Length; ++i) fresh.SetValue(Copy(fresh.GetValue(i), made), i);
                return fresh;
            }
            var list = ListBase(type);
            if (!Owned(type) && !(list != null && type == list)) return part;
            // A list gets its own items (a shallow copy would share the list's storage); another
            // object starts as a shallow copy.
            var copy = list != null ? Activator.CreateInstance(type) : ShallowCopy.Invoke(part, null);
            made[part] = copy;
            for (var at = type; at != null && at != typeof(object) && at != list; at = at.BaseType)
            {
                foreach (var field in at.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic |
                                                   BindingFlags.DeclaredOnly))
                    if (!field.FieldType.IsValueType) field.SetValue(copy, Copy(field.GetValue(part), made));
            }
            if (list != null)
                foreach (var item in (IList)part) ((IList)copy).Add(Copy(item, made));
            return copy;
        }

        /// <summary>The List&lt;T&gt; that the type is or derives from, or null.</summary>
        private static Type ListBase(Type type)
        {
            for (var at = type; at != null; at = at.BaseType)
                if (at.IsGenericType && at.GetGenericTypeDefinition() == typeof(List<>)) return at;
            return null;
        }

        /// <summary>Whether objects of the type belong to what holds them: the animation model's own
        /// objects, not the animated properties shared by value nor what an effect refers to.</summary>
        private static bool Owned(Type type) =>
            type.Namespace == typeof(OwnParts).Namespace && !typeof(IBehaviorProperty).IsAssignableFrom(type) &&
            !typeof(IEffect).IsAssignableFrom(type) && !typeof(ISequence).IsAssignableFrom(type) &&
            !typeof(ITextAnimation).IsAssignableFrom(type);
    }

    /// <summary>
    /// The build settings of a text. Its effects are new effects with no target; when the text
    /// animation belongs to a time line they go at the end of its main sequence.
    /// </summary>
    public partial class TextAnimation : IHeld<TextAnimationCollection>
    {
        internal TextAnimationCollection Owner { get; set; }

        TextAnimationCollection IHeld<TextAnimationCollection>.Owner { get => Owner; set => Owner = value; }

        public IEffect AddEffect(EffectType effect_type, EffectSubtype subtype, EffectTriggerType trigger_type)
        {
            var effect = new Effect(null, effect_type, subtype, trigger_type) { MadeBy = this };
            (Owner?.TimeLine?.MainSequence as Sequence)?.Append(effect);
            return effect;
        }

        /// <summary>A copy of the settings in no collection; the background effect stays until the
        /// copy's owner maps it.</summary>
        internal TextAnimation Copy() =>
            new TextAnimation { BuildType = BuildType, EffectAnimateBackgroundShape = EffectAnimateBackgroundShape };
    }

    /// <summary>The text animations of a time line; adding makes a new one at the end.</summary>
    public partial class TextAnimationCollection : HoldingCollection<ITextAnimation, TextAnimationCollection>,
                                                   ITextAnimationCollection
    {
        public TextAnimationCollection() { }

        internal TextAnimationCollection(AnimationTimeLine timeLine) => TimeLine = timeLine;

        /// <summary>The time line whose main sequence takes the effects of these text animations, or null.</summary>
        internal AnimationTimeLine TimeLine { get; }

        public TextAnimation Add()
        {
            var text = new TextAnimation();
            base.Add(text);
            return text;
        }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }
}
