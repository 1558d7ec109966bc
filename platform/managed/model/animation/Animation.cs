using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;

namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// A slide's animation: its main sequence, its interactive sequences and its text animations.
    /// The copy for a cloned slide holds copies of all three, whose effects animate the clone's
    /// shapes: an effect on a shape the copy did not take along (one of another page, which a deck
    /// of an earlier build may animate), and an interactive sequence started by one, is left out.
    /// </summary>
    public partial class AnimationTimeLine : IAnimationTimeLine, IPart, ICopiedFrom
    {
        [Holds] private readonly Sequence mainSequence;
        private readonly SequenceCollection interactiveSequences;
        private readonly TextAnimationCollection textAnimations;

        public AnimationTimeLine()
        {
            mainSequence = new Sequence { Owner = this };
            interactiveSequences = new SequenceCollection { Owner = this };
            textAnimations = new TextAnimationCollection(this);
        }

        /// <summary>The page whose animation this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ISequenceCollection InteractiveSequences => interactiveSequences;

        public ISequence MainSequence => mainSequence;

        public ITextAnimationCollection TextAnimationCollection => textAnimations;

        /// <summary>Whether the time line holds an effect or an interactive sequence.</summary>
        internal bool Animates => mainSequence.Count > 0 || interactiveSequences.Count > 0;

        /// <summary>Stops animating shapes that left their page: every sequence loses the effects that
        /// target one of them (the shape, a paragraph of its text or a part of its chart), and the
        /// interactive sequences that one of them starts go.</summary>
        internal void Removed(ISet<IShape> gone)
        {
            if (!Animates) return;
            mainSequence.RemoveTargeting(gone);
            for (int i = interactiveSequences.Count - 1; i >= 0; --i)
            {
                var sequence = interactiveSequences[i] as Sequence;
                if (sequence?.LinkedTrigger != null && gone.Contains(sequence.LinkedTrigger)) interactiveSequences.RemoveAt(i);
                else sequence?.RemoveTargeting(gone);
            }
        }

        /// <summary>The copy animates what the copy took along of its original's: the effects of the
        /// shapes copied with it, and the interactive sequences that one of those starts. An effect
        /// whose shape (or the shape of whose paragraph or chart) the copy did not take, which it
        /// would only name, and a sequence started by such a shape, with its effects, are left out,
        /// so that a clone of a page neither animates nor starts from a shape of another page (in
        /// its own deck), nor holds an effect with no target or a sequence with no trigger (in
        /// another). An effect with no target (a text animation's) stays.</summary>
        void ICopiedFrom.Copied(object original, Func<object, object> copyOf)
        {
            if (original is not AnimationTimeLine from || !from.Animates) return;
            LeaveOut(mainSequence, from.mainSequence, copyOf);
            HashSet<object> going = null;
            foreach (var sequence in from.interactiveSequences)
            {
                if (sequence is not Sequence own || copyOf(own) is not Sequence copy) continue;
                if (own.LinkedTrigger is IShape trigger && copyOf(trigger) == null)
                    (going ??= new HashSet<object>(ReferenceEqualityComparer.Instance)).Add(copy);
                else LeaveOut(copy, own, copyOf);
            }
            for (int i = interactiveSequences.Count - 1; going != null && i >= 0; --i)
                if (going.Contains(interactiveSequences[i])) interactiveSequences.RemoveAt(i);
        }

        /// <summary>Takes out of the copy of a sequence the copies of the effects whose target the copy did not take.</summary>
        private static void LeaveOut(Sequence copy, Sequence original, Func<object, object> copyOf)
        {
            HashSet<object> going = null;
            foreach (var effect in original)
                if (effect?.TargetShape is IShape target && copyOf(target) == null && copyOf(effect) is { } left)
                    (going ??= new HashSet<object>(ReferenceEqualityComparer.Instance)).Add(left);
            if (going != null) copy.RemoveEach(going.Contains);
        }

        /// <summary>The shape an effect of the time line is to animate or a sequence of it to start
        /// on, refused where it lies on another page than the time line's: a slide animates, and is
        /// clicked on, the shapes it holds.</summary>
        internal static T OnPage<T>(AnimationTimeLine line, T shape, string name) where T : class
        {
            if (line?.Owner is IBaseSlide page && Owners.SlideOf(shape) is { } on && !ReferenceEquals(on, page))
                throw new ArgumentException("The shape is on another slide.", name);
            return shape;
        }

        /// <summary>Tells the slides of the deck that holds the time line's slide that it animates
        /// the shape (or starts from it).</summary>
        internal static void Animating(AnimationTimeLine line, IShape shape)
        {
            if (line?.Owner is Slide { Owner: SlideCollection slides }) slides.Animating(shape, line);
        }

        /// <summary>Each shape that an effect of the time line targets or an interactive sequence
        /// starts on, with the time line, to the action; once a shape for each effect or sequence.</summary>
        internal void EachShape(Action<IShape, AnimationTimeLine> action)
        {
            foreach (var effect in mainSequence)
                if (effect?.TargetShape is IShape target) action(target, this);
            foreach (var sequence in interactiveSequences)
            {
                if (sequence is not Sequence own) continue;
                if (own.LinkedTrigger is IShape trigger) action(trigger, this);
                foreach (var effect in own)
                    if (effect?.TargetShape is IShape target) action(target, this);
            }
        }

        /// <summary>Stops animating paragraphs taken out of their text: every sequence loses the
        /// effects that animate one of them (the sequences themselves stay).</summary>
        internal void Removed(ISet<IParagraph> gone)
        {
            mainSequence.RemoveAnimating(gone);
            foreach (var sequence in interactiveSequences.OfType<Sequence>()) sequence.RemoveAnimating(gone);
        }
    }

    /// <summary>
    /// An ordered list of effects. Each creation adds a new effect at the end for its target (a
    /// shape; the shape whose text holds the paragraph; a chart, by series or category with an index,
    /// or by element with a series and a categories index), which it requires, and returns it. The
    /// queries by shape and paragraph find the effects that animate that target (none for no target).
    /// </summary>
    public partial class Sequence : HoldingCollection<IEffect, Sequence>, ISequence, IPart
    {
        [SavedAsBefore("Sequence.TriggerShape")] private IShape triggerShape;

        public IShape TriggerShape
        {
            get => Links.Read(this, triggerShape);
            set
            {
                triggerShape = AnimationTimeLine.OnPage(Owner as AnimationTimeLine, value, nameof(value));
                AnimationTimeLine.Animating(Owner as AnimationTimeLine, value);
            }
        }

        /// <summary>The shape the sequence was set to start on, wherever it lies now.</summary>
        internal IShape LinkedTrigger => triggerShape;

        /// <summary>The time line that holds the sequence, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public IEnumerable AsIEnumerable => this;

        public IEffect AddEffect(IShape shape, EffectType effect_type, EffectSubtype subtype, EffectTriggerType trigger_type) =>
            Append(new Effect(OnPage(Required(shape, nameof(shape)), nameof(shape)), effect_type, subtype, trigger_type));

        public IEffect AddEffect(IParagraph paragraph, EffectType effect_type, EffectSubtype subtype,
                                 EffectTriggerType trigger_type)
        {
            var shape = OnPage(Effect.ShapeOf(Required(paragraph, nameof(paragraph))) ??
                               throw new ArgumentException("The paragraph is in no shape's text.", nameof(paragraph)), nameof(paragraph));
            var effect = new Effect(shape, effect_type, subtype, trigger_type) { Paragraph = paragraph };
            effect.MarkParagraph();
            return Append(effect);
        }

        public IEffect AddEffect(Charts.IChart chart, EffectChartMajorGroupingType type, int index, EffectType effect_type,
                                 EffectSubtype subtype, EffectTriggerType trigger_type) =>
            Append(new Effect(OnPage(Required(chart, nameof(chart)), nameof(chart)), effect_type, subtype, trigger_type)
            {
                ChartPart = new ChartPart(type.ToString(), NotNegative(index, nameof(index)))
            });

        public IEffect AddEffect(Charts.IChart chart, EffectChartMinorGroupingType type, int series_index,
                                 int categories_index, EffectType effect_type, EffectSubtype subtype,
                                 EffectTriggerType trigger_type) =>
            Append(new Effect(OnPage(Required(chart, nameof(chart)), nameof(chart)), effect_type, subtype, trigger_type)
            {
                ChartPart = new ChartPart(type.ToString(), NotNegative(series_index, nameof(series_index)),
                                          NotNegative(categories_index, nameof(categories_index)))
            });

        void ISequence.Remove(IEffect item) => Remove(item);

        public void RemoveByShape(IShape shape)
        {
            if (shape != null && ByShape().TryGetValue(shape, out var effects)) RemoveAll(effects.ToArray());
        }

        internal void RemoveTargeting(ISet<IShape> shapes)
        {
            if (Count == 0) return;
            if (Count <= shapes.Count)
            {
                for (int i = Count - 1; i >= 0; --i)
                    if (this[i].TargetShape is IShape target && shapes.Contains(target)) RemoveAt(i);
                return;
            }
            var index = ByShape();
            List<IEffect> going = null;
            foreach (var shape in shapes)
                if (index.TryGetValue(shape, out var effects)) (going ??= new List<IEffect>()).AddRange(effects);
            if (going != null) RemoveAll(going.ToArray());
        }

        /// <summary>The effects of the sequence by the shape they target, in their order; made on
        /// the first query by shape, kept up to date while effects are added at the end or taken
        /// out, and made again after any other change.</summary>
        [System.NonSerialized] private Dictionary<IShape, List<IEffect>> byShape;

        private Dictionary<IShape, List<IEffect>> ByShape()
        {
            if (byShape != null) return byShape;
            var index = new Dictionary<IShape, List<IEffect>>(ReferenceEqualityComparer.Instance);
            for (int i = 0, count = Count; i < count; ++i) Index(index, this[i]);
            return byShape = index;
        }

        private static void Index(Dictionary<IShape, List<IEffect>> index, IEffect effect)
        {
            if (effect?.TargetShape is not IShape target) return;
            if (!index.TryGetValue(target, out var effects)) index.Add(target, effects = new List<IEffect>(1));
            effects.Add(effect);
        }

        /// <summary>Takes the effects out, last place first, as a walk from the end would; each is
        /// found from the front, where the effects of a shape usually lie.</summary>
        private void RemoveAll(IEffect[] effects)
        {
            var places = new int[effects.Length];
            int found = 0;
            var items = Items;
            foreach (var effect in effects)
            {
                for (int i = 0, count = items.Count; i < count; ++i)
                    if (ReferenceEquals(items[i], effect) && Array.IndexOf(places, i, 0, found) < 0)
                    {
                        places[found++] = i;
                        break;
                    }
            }
            Array.Sort(places, 0, found);
            for (int i = found - 1; i >= 0; --i) RemoveAt(places[i]);
        }

        protected override void InsertItem(int index, IEffect item)
        {
            bool atEnd = index == Count;
            base.InsertItem(index, item);
            if (byShape != null)
            {
                if (atEnd) Index(byShape, item);
                else byShape = null;
            }
            if (item?.TargetShape is IShape target) AnimationTimeLine.Animating(Owner as AnimationTimeLine, target);
        }

        /// <summary>(A page's main sequence is read at once: the climb asks each holder for an interface.)</summary>
        private protected override IPresentation Deck =>
            Owner is AnimationTimeLine { Owner: BaseSlide page } ? page.Presentation : Owners.PresentationOf(Owner);

        protected override void RemoveItem(int index)
        {
            var item = this[index];
            base.RemoveItem(index);
            if (byShape == null || item?.TargetShape is not IShape target || !byShape.TryGetValue(target, out var effects)) return;
            bool removed = false, again = false;
            for (int i = 0; i < effects.Count; ++i)
            {
                if (!ReferenceEquals(effects[i], item)) continue;
                if (removed)
                {
                    again = true;
                    break;
                }
                effects.RemoveAt(i--);
                removed = true;
            }
            // The same effect held twice: which of its places went is not known here.
            if (again) byShape = null;
            else if (effects.Count == 0) byShape.Remove(target);
        }

        protected override void SetItem(int index, IEffect item)
        {
            base.SetItem(index, item);
            byShape = null;
            if (item?.TargetShape is IShape target) AnimationTimeLine.Animating(Owner as AnimationTimeLine, target);
        }

        protected override void ClearItems()
        {
            base.ClearItems();
            byShape = null;
        }

        internal void RemoveAnimating(ISet<IParagraph> paragraphs)
        {
            for (int i = Count - 1; i >= 0; --i)
                if (this[i] is Effect { Paragraph: { } paragraph } && paragraphs.Contains(paragraph)) RemoveAt(i);
        }

        public IEffect[] GetEffectsByShape(IShape shape) =>
            shape != null && ByShape().TryGetValue(shape, out var effects) ? effects.ToArray() : Array.Empty<IEffect>();

        public IEffect[] GetEffectsByParagraph(IParagraph paragraph) =>
            paragraph == null ? Array.Empty<IEffect>()
                : this.Where(effect => effect is Effect own && ReferenceEquals(own.Paragraph, paragraph)).ToArray();

        public int GetCount(IShape shape) => shape != null && ByShape().TryGetValue(shape, out var effects) ? effects.Count : 0;

        internal IEffect Append(Effect effect)
        {
            Add(effect);
            return effect;
        }

        private static T Required<T>(T value, string name) where T : class =>
            value ?? throw new ArgumentNullException(name);

        private T OnPage<T>(T shape, string name) where T : class => AnimationTimeLine.OnPage(Owner as AnimationTimeLine, shape, name);

        private static int NotNegative(int value, string name) =>
            value >= 0 ? value : throw new ArgumentOutOfRangeException(name, value, "The index cannot be negative.");
    }

    /// <summary>The interactive sequences of a time line, each started by a click on its trigger shape.</summary>
    public partial class SequenceCollection : ModelCollection<ISequence>, ISequenceCollection, IPart
    {
        public IEnumerable AsIEnumerable => this;

        /// <summary>The time line that holds the sequences, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        /// <summary>A new empty sequence at the end, started by the shape (which it requires).</summary>
        public ISequence Add(IShape shape_trigger)
        {
            var sequence = new Sequence
            {
                Owner = Owner,
                TriggerShape = AnimationTimeLine.OnPage(Owner as AnimationTimeLine,
                                                        shape_trigger ?? throw new ArgumentNullException(nameof(shape_trigger)),
                                                        nameof(shape_trigger)),
            };
            base.Add(sequence);
            AnimationTimeLine.Animating(Owner as AnimationTimeLine, shape_trigger);
            return sequence;
        }

        void ISequenceCollection.Remove(ISequence item) => Remove(item);
    }

    /// <summary>The part of a chart that an effect animates: a grouping with one index or two.</summary>
    internal sealed partial class ChartPart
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
    public partial class Effect : IHeld<Sequence>, IPart, IRestored, ICopied
    {
        [MadeOnRead] private ITextAnimation textAnimation;

        private EffectPresetClassType? presetClass;

        internal Effect(IShape target, EffectType type, EffectSubtype subtype, EffectTriggerType trigger)
        {
            TargetShape = target;
            AfterAnimationColor = new ColorFormat { Owner = this };
            Type = type;
            Subtype = subtype;
            Timing = new Timing { TriggerType = trigger, Owner = this };
            Behaviors = new BehaviorCollection { Owner = this };
        }

        /// <summary>The sequence that holds the effect, or null.</summary>
        internal Sequence Owner { get; set; }

        Sequence IHeld<Sequence>.Owner { get => Owner; set => Owner = value; }

        /// <summary>What the effect's own parts (its colour) lie with: the shape it animates.</summary>
        object IPart.Owner { get => TargetShape; set { } }

        /// <summary>The paragraph the effect animates, or null for a whole shape.</summary>
        [field: Link]
        internal IParagraph Paragraph { get; set; }

        /// <summary>Marks the paragraph as animated (see <see cref="Zeduva.Paragraph.Animated"/>): an
        /// effect made for it, and one that a copy or a load made, whose paragraph is the copy's or
        /// the one read.</summary>
        internal void MarkParagraph()
        {
            if (Paragraph is global::Zelkor.Zeduva.Paragraph own) own.Animated = true;
        }

        void IRestored.Restored() => MarkParagraph();

        void ICopied.Copied() => MarkParagraph();

        internal ChartPart ChartPart { get; set => Parts.Store(this, ref field, value); }

        internal ITextAnimation MadeBy { set => Parts.Store(this, ref textAnimation, value); }

        public ISequence Sequence => Owner;

        public ITextAnimation TextAnimation =>
            textAnimation ??
                Parts.Store(this, ref textAnimation,
                            MadeOnRead.Made(() => new global::Zelkor.Zeduva.Animation.TextAnimation { Effect = this }));

        public EffectPresetClassType PresetClassType
        {
            get => presetClass ?? PresetClasses.Of(Type);
            set => presetClass = value;
        }

        public IBehaviorCollection Behaviors { get; set => Parts.Store(this, ref field, value); }

        public ITiming Timing { get; set => Parts.Store(this, ref field, value); }

        public IShape TargetShape { get; private set; }

        public IColorFormat AfterAnimationColor { get; set => Parts.Store(this, ref field, value); }

        public override string ToString() =>
            $"{Type} {Subtype}" + (Timing == null ? "" : $" {Timing.TriggerType}") +
            (ChartPart == null ? "" : $" by {ChartPart}");

        /// <summary>The shape whose text frame holds the paragraph, or null.</summary>
        internal static IShape ShapeOf(IParagraph paragraph) =>
            (paragraph as global::Zelkor.Zeduva.Paragraph)?.Owner?.Frame?.Owner as IShape;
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
    /// The build settings of a text. Its effects are new effects with no target; when the text
    /// animation belongs to a time line they go at the end of its main sequence. One that an effect
    /// made as its own lies where the effect lies; the effect whose background it animates is
    /// named while that lies where the text animation lies (see <see cref="Links.Read"/>).
    /// </summary>
    public partial class TextAnimation : IHeld<TextAnimationCollection>
    {
        [field: Link]
        internal TextAnimationCollection Owner { get; set; }

        TextAnimationCollection IHeld<TextAnimationCollection>.Owner { get => Owner; set => Owner = value; }

        /// <summary>The effect whose own text animation this is, or null.</summary>
        internal Effect Effect { get; set; }

        object IHeldItem.Collection => (object)Owner ?? Effect;

        [SavedAsBefore("TextAnimation.EffectAnimateBackgroundShape")] private IEffect backgroundEffect;

        public IEffect EffectAnimateBackgroundShape
        {
            get => Links.Read(this, backgroundEffect);
            set => backgroundEffect = value;
        }

        public IEffect AddEffect(EffectType effect_type, EffectSubtype subtype, EffectTriggerType trigger_type)
        {
            var effect = new Effect(null, effect_type, subtype, trigger_type) { MadeBy = this };
            (Owner?.TimeLine?.MainSequence as Sequence)?.Append(effect);
            return effect;
        }
    }

    /// <summary>The text animations of a time line, which lie where it lies; adding makes a new one
    /// at the end.</summary>
    public partial class TextAnimationCollection : HoldingCollection<ITextAnimation, TextAnimationCollection>,
                                                   ITextAnimationCollection, IHolderOf
    {
        public TextAnimationCollection() { }

        internal TextAnimationCollection(AnimationTimeLine timeLine) => TimeLine = timeLine;

        /// <summary>The time line whose main sequence takes the effects of these text animations, or null.</summary>
        [field: Link]
        internal AnimationTimeLine TimeLine { get; }

        object IHolderOf.Holder => TimeLine;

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
