using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>How an object lies (see <see cref="Decks.Where"/>).</summary>
    internal enum Lie
    {
        /// <summary>It tells nothing of where it lies: an object with no link to what holds it (a
        /// collection or manager the model keeps in a field), or one whose holders end at such an
        /// object.</summary>
        Untold,
        /// <summary>It lies in no presentation, on its own: made on its own (by Python or a
        /// factory) and not yet taken, or taken out of what held it (a shape off its page, a
        /// paragraph out of its text).</summary>
        Free,
        /// <summary>It is a part of something that lies in no presentation on its own (the timing
        /// of a behaviour made in Python, the tab stop of a paragraph taken out).</summary>
        UnderFree,
        /// <summary>It is, or lies under, an object that a deck took out of its collection (a
        /// removed slide, comment, author, layout, master or notes page).</summary>
        Removed,
        /// <summary>It lies in a presentation.</summary>
        Deck,
    }

    /// <summary>Where an object lies: how, and the presentation (for <see cref="Lie.Deck"/>).</summary>
    internal readonly partial struct Place
    {
        internal readonly IPresentation Deck;
        internal readonly Lie Lie;
        /// <summary>For <see cref="Lie.Removed"/>: what the deck took out that the object is or lies under.</summary>
        internal readonly object Removed;

        internal Place(IPresentation deck, Lie lie, object removed = null) => (Deck, Lie, Removed) = (deck, lie, removed);

        internal bool In(IPresentation deck) => Lie == Lie.Deck && ReferenceEquals(Deck, deck);
    }

    /// <summary>A climb from an object through its holders that refuses to pass an object twice: the
    /// object reached at each power of two of steps is kept and each next holder compared with it,
    /// so that a chain of holders that holds itself (made past the model's own code) is refused
    /// after a few times its length, however long a chain may be.</summary>
    internal partial struct Climb
    {
        private object mark;
        private int steps, power;

        internal Climb(object start) => (mark, steps, power) = (start, 0, 1);

        /// <summary>Takes the next holder.</summary>
        internal void Step(object next)
        {
            if (ReferenceEquals(next, mark)) throw Decks.HoldOneAnother();
            if (++steps == power)
            {
                (mark, steps) = (next, 0);
                power <<= 1;
            }
        }
    }

    /// <summary>The places found of objects, by identity, for a walk that asks of many (see
    /// <see cref="Decks.Where"/>). A table of objects to boxed places, whose code the runtime
    /// shares with every table of objects to objects, where one of its own type argument would
    /// be compiled on its first use in a process.</summary>
    internal sealed partial class Places
    {
        private readonly Dictionary<object, object> found = new Dictionary<object, object>(ReferenceEqualityComparer.Instance);

        internal bool TryGet(object value, out Place place)
        {
            bool known = found.TryGetValue(value, out object boxed);
            place = known ? (Place)boxed : default;
            return known;
        }

        /// <summary>Tells where the object lies, unless it was told before.</summary>
        internal void Add(object value, Place place) => found.TryAdd(value, place);

        internal void Set(object value, Place place) => found[value] = place;
    }

    /// <summary>
    /// Which presentation an object lies in, and what a change of one presentation takes of
    /// another. One climb answers where an object lies (<see cref="Where"/>): the admission of what
    /// a change is given, the reads of links and the save all ask it.
    ///
    /// A change called from Python on an object of a presentation (a setter, an item store, a
    /// method) that is given a model object of another presentation brings it, as a clone would
    /// (an image, a video or an audio clip as the target's own of the same data, the master theme
    /// as a copy of its own, any other content as a copy that lies with the target), or, where the
    /// object is a place of that deck which the change would only name (a slide, a shape, a
    /// comment, an effect, ...), refuses it with an ArgumentException: a presentation holds no
    /// object of another, so its saved form never holds any of another deck, and an edit of one
    /// deck changes nothing another saves. Content that lies under something of no deck, or under
    /// what a deck removed, is brought as a copy too. An object made on its own is taken itself, once
    /// the deck looked into all it holds (see <see cref="Intake"/>), and becomes a part of what it
    /// was given to once the change has stored it (<see cref="Stored"/>), so that a change that
    /// raises changes no owner. What lies in no deck, given a deck's content, takes a copy of it. The clones and CopyTo
    /// take what they copy as it is and check nothing here.
    /// </summary>
    internal static class Decks
    {
        /// <summary>More holders than any chain of the model's own climbs: math nests as deep as it
        /// can be written.</summary>
        internal const int MaxClimb = (int)MathText.MathMl.MaxWritten;

        /// <summary>Where the object lies: a presentation itself, else up from it through what
        /// holds it (see <see cref="Up"/>) to a presentation, or to a page that tells its own, or
        /// to the end of the climb. An item that its deck took out on the way lies in no deck. A
        /// chain of holders that comes back to itself is refused. With `known`, the places found
        /// before by the same caller end the climb, and each holder climbed is told where it lies,
        /// so that a walk over many objects climbs each holder once.</summary>
        internal static Place Where(object value, Places known = null) => Where(value, known, out _);

        /// <summary><see cref="Where(object, Places)"/>, and the last holder the climb reached
        /// (without `known`, the last up from the object, or an item its deck took out).</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static Place Where(object value, Places known, out object last) => Where(value, known, out last, MaxClimb);

        /// <summary>As above, climbing at most `most` holders: short of <see cref="MaxClimb"/>, an
        /// object that lies deeper tells nothing.</summary>
        private static Place Where(object value, Places known, out object last, int most)
        {
            object at = value;
            Place top;
            var climb = new Climb(value);
            for (int climbed = 0; ; climbed++)
            {
                if (climbed == most)
                {
                    if (most == MaxClimb) throw HoldOneAnother();
                    top = new Place(null, Lie.Untold);
                    break;
                }
                if (known != null && known.TryGet(at, out top)) break;
                byte step = Step.Of(at.GetType());
                if ((step & Step.Deck) != 0)
                {
                    top = new Place((IPresentation)at, Lie.Deck);
                    break;
                }
                if ((step & Step.Held) != 0 && ((IHeldItem)at).TakenOut)
                {
                    top = new Place(null, Lie.Removed, at);
                    break;
                }
                object up = Up(at, step) ?? ChartOrTable(at);
                if (up == null)
                {
                    // A page or other component that no collection links to tells its
                    // presentation itself (none: it lies in none); an item that its collection no
                    // longer holds lies in none.
                    top = at is IPresentationComponent component and not PVIObject and not IHeldItem
                        ? component.Presentation is { } own ? new Place(own, Lie.Deck) : new Place(null, Lie.Free)
                        : new Place(null, Tells(at) ? Lie.Free : Lie.Untold);
                    break;
                }
                climb.Step(up);
                at = up;
            }
            last = at;
            // What lies out of any deck that a holder in one still holds lies there (see HeldAlso).
            object held = null;
            Place there = default;
            if (top.Lie is Lie.Free or Lie.UnderFree or Lie.Removed && HeldAlso.Any)
                for (object on = value; on != null; on = Climbed(on))
                {
                    if (HeldAlso.Holder(on, out there) != null)
                    {
                        held = on;
                        break;
                    }
                    if (ReferenceEquals(on, at)) break;
                }
            if (known != null)
            {
                known.Add(at, ReferenceEquals(held, at) ? there : top);
                bool beneath = held != null;
                for (object below = value; !ReferenceEquals(below, at); below = Climbed(below))
                {
                    known.Set(below, beneath ? there : Below(top));
                    if (ReferenceEquals(below, held)) beneath = false;
                }
            }
            if (held != null) return there;
            return ReferenceEquals(at, value) ? top : Below(top);
        }

        private static object Climbed(object value) => Up(value) ?? ChartOrTable(value);

        /// <summary>The chart or table of a part of it that has no link to what holds it (a series,
        /// an axis, a legend, a cell, a row), or null: the part lies where its chart or table lies,
        /// not in the deck the chart or table was last on, which it tells.</summary>
        private static object ChartOrTable(object at) => at switch
        {
            Charts.Chart => null,
            Charts.IChartComponent { Chart: { } chart } => chart,
            Cell cell => cell.Table,
            CellCollection cells => cells.owner,
            _ => null,
        };

        /// <summary>The last holder up from the object.</summary>
        internal static object Top(object value)
        {
            for (int climbed = 0; Up(value) is { } up && climbed < MaxClimb; climbed++) value = up;
            return value;
        }

        /// <summary>Where an object lies that is held by one that lies as given.</summary>
        private static Place Below(Place holder) => holder.Lie == Lie.Free ? new Place(null, Lie.UnderFree) : holder;

        /// <summary>The presentation the object lies in, or null.</summary>
        internal static IPresentation Of(object value) => Where(value) is { Lie: Lie.Deck } place ? place.Deck : null;

        internal static InvalidOperationException HoldOneAnother() =>
            new InvalidOperationException("The parts of the model hold one another.");

        /// <summary>What holds the object, by the model's own links, or null: a shape's collection (or
        /// the chart or diagram node whose part it is),
        /// the group or slide of a collection of shapes, a run's or paragraph's collection, the
        /// paragraph or frame of such a collection, the holder of a frame, the owner of a format or
        /// other part, the sequence of an effect, the holder that a collection names, the collection
        /// of an item.</summary>
        internal static object Up(object value) => value == null ? null : Up(value, Step.Of(value.GetType()));

        /// <summary><see cref="Up(object)"/> by the link of the object's class (see <see cref="Step"/>).</summary>
        private static object Up(object value, byte step) => (step & Step.Links) switch
        {
            // An entry of a summary zoom lies on no page of its own.
            Step.Entry => Unsafe.As<SummaryZoomSection>(value).Entries,
            Step.Shape => Unsafe.As<Shape>(value).Holder,
            Step.Shapes => (object)Unsafe.As<ShapeCollection>(value).ParentGroup ?? Unsafe.As<ShapeCollection>(value).Slide,
            Step.Portion => Unsafe.As<Portion>(value).Owner,
            Step.Portions => Unsafe.As<PortionCollection>(value).Paragraph,
            Step.Paragraph => Unsafe.As<Paragraph>(value).Owner,
            Step.Paragraphs => Unsafe.As<ParagraphCollection>(value).Frame,
            Step.Frame => Unsafe.As<TextFrame>(value).Owner,
            // An effect's own parts lie with the shape it animates; the effect, in its sequence.
            Step.Effect => Unsafe.As<Animation.Effect>(value).Owner,
            // What names its holder itself says so before a generated part's owner.
            Step.Holder => Unsafe.As<IHolderOf>(value).Holder,
            Step.Part => Unsafe.As<IPart>(value).Owner,
            Step.Item => Unsafe.As<IHeldItem>(value).Collection,
            _ => null,
        };

        /// <summary>
        /// What a climb reads of a class of objects, told once: which of the model's links to what
        /// holds it its objects have (the first of those <see cref="Up(object)"/> names, in its order),
        /// whether they are presentations (<see cref="Deck"/>), and whether items of a collection, which
        /// may have been taken out (<see cref="Held"/>). A climb meets a few classes over and over: the
        /// steps last read are kept at a slot by the class's hash, before a table of all.
        /// </summary>
        private static class Step
        {
            internal const byte None = 0, Entry = 1, Shape = 2, Shapes = 3, Portion = 4, Portions = 5, Paragraph = 6,
                Paragraphs = 7, Frame = 8, Effect = 9, Holder = 10, Part = 11, Item = 12, Links = 0x0f, Deck = 0x10, Held = 0x20;

            private static readonly (Type Kind, byte Link)[] Kinds =
            {
                (typeof(SummaryZoomSection), Entry), (typeof(Zelkor.Zeduva.Shape), Shape), (typeof(ShapeCollection), Shapes),
                (typeof(Zelkor.Zeduva.Portion), Portion), (typeof(PortionCollection), Portions),
                (typeof(Zelkor.Zeduva.Paragraph), Paragraph), (typeof(ParagraphCollection), Paragraphs),
                (typeof(TextFrame), Frame), (typeof(Animation.Effect), Effect), (typeof(IHolderOf), Holder),
                (typeof(IPart), Part), (typeof(IHeldItem), Item),
            };

            // Each slot holds a class and what a climb reads of it, boxed together: a slot that
            // another thread fills meanwhile gives the one pair or the other, never half of each;
            // and the pair's fields are read in place (no accessor of the framework's to call).
            private static readonly object[] Recent = new object[256];

            private static readonly System.Collections.Concurrent.ConcurrentDictionary<Type, object> Told = new();

            /// <summary>What a climb reads of the class: its link, with <see cref="Deck"/> and <see cref="Held"/>.</summary>
            internal static byte Of(Type type)
            {
                int slot = RuntimeHelpers.GetHashCode(type) & (Recent.Length - 1);
                if (Recent[slot] is ValueTuple<Type, byte> told && told.Item1 == type) return told.Item2;
                object pair = Told.TryGetValue(type, out var known) ? known : Told.GetOrAdd(type, Tell);
                Recent[slot] = pair;
                return ((ValueTuple<Type, byte>)pair).Item2;
            }

            private static object Tell(Type type)
            {
                byte step = None;
                foreach (var (kind, link) in Kinds)
                    if (kind.IsAssignableFrom(type))
                    {
                        step = link;
                        break;
                    }
                if (typeof(IPresentation).IsAssignableFrom(type)) step |= Deck;
                if (typeof(IHeldItem).IsAssignableFrom(type)) step |= Held;
                return (type, step);
            }
        }

        /// <summary>Whether the object can say where it lies: it is a presentation, a component that
        /// tells its presentation, or it has a link to what holds it (see <see cref="Tells"/>).</summary>
        internal static bool CanTell(object value) => value is IPresentation or IPresentationComponent || Tells(value);

        /// <summary>Whether the object has a link to what holds it (which may be null), so that
        /// where it lies is told by it.</summary>
        private static bool Tells(object value) =>
            value is Shape or ShapeCollection or Portion or PortionCollection or Paragraph or ParagraphCollection or TextFrame or
                IPart or IHolderOf or IHeldItem or IApart;

        /// <summary>Whether the object is the holder or one of the holders up from it.</summary>
        internal static bool Under(object value, object holder)
        {
            var climb = new Climb(value);
            for (int climbed = 0; value != null; climbed++)
            {
                if (climbed == MaxClimb) throw HoldOneAnother();
                if (ReferenceEquals(value, holder)) return true;
                value = Up(value);
                if (value != null) climb.Step(value);
            }
            return false;
        }

        /// <summary>What a link of the holder to the target reads: the target while it lies where
        /// the holder lies (or while either tells nothing), else null. A link never leads out of
        /// its deck: not to what the deck removed or took out (a removed slide, a shape taken off
        /// its page), nor into another deck; a link of what lies in no deck leads where it was set
        /// to, and one within what a deck removed leads within it. A save writes a link as it reads.</summary>
        internal static T Linked<T>(object holder, T target) where T : class =>
            target != null && Leads(Where(holder), Where(target)) ? target : null;

        /// <summary>Whether a link of what lies at `from` leads to what lies at `to` (see
        /// <see cref="Linked{T}"/>).</summary>
        internal static bool Leads(Place from, Place to) => to.Lie switch
        {
            // Within what a deck removed (a removed slide's own animation), a link leads on.
            Lie.Removed => from.Lie == Lie.Removed && ReferenceEquals(from.Removed, to.Removed),
            Lie.Untold => true,
            _ => from.Lie != Lie.Deck || to.In(from.Deck),
        };

        /// <summary>The value that a change called on the target takes for the argument: the value
        /// itself where it lies in the target's presentation, or is made on its own, or where either
        /// lies in none. One of another presentation is brought there where it is content: for an
        /// image, a video or an audio clip the target's own of the same data, for its master theme
        /// a copy that is the target's (see <see cref="Bringing.Counterpart"/>), for any other object
        /// (a format, a colour, a scheme, a paragraph, a timing, a behaviour, ...) a copy that lies
        /// with the target, as a clone copies it; where it is a place of its deck that the change
        /// would refer to (see <see cref="PlaceOf"/>), it is refused. Content that lies under
        /// something of no deck or under what a deck removed is no deck's: a target that lies in a
        /// deck is given a copy, never the content with its old links. What is given is decided
        /// on its runtime type, whatever the member declares (an `object` too). Nothing is handed
        /// over here: see <see cref="Stored"/>.</summary>
        internal static T Admitted<T>(object target, T value, string name) where T : class
        {
            if (value == null || target == null) return value;
            // What Python made on its own that holds nothing of any deck but the clips it was given
            // (see Pristine) lies in none, and is taken as it is without a look where the deck holds
            // those clips.
            if (Pristine.Given(target, value) is { } mark && Up(value) == null)
            {
                RefuseGone(target, value, new Place(null, Lie.Free), name);
                var clips = Pristine.Clips(mark);
                if ((clips != null || Faulted != null) && Of(target) is { } taker)
                {
                    // (What lies in a deck keeps no mark for the clips to join.)
                    Pristine.Taken(value);
                    if (clips != null && !HoldsAll(taker, clips)) Intake.Into(target, value, taker, name);
                    else Intake.Unmet(target, value, taker, name);
                }
                return value;
            }
            // What lies in no deck, given anything but a plain value, is told of it.
            Place? at = null;
            if (!Pristine.Inert(value))
            {
                at = Where(target, null, out object top);
                if (top is not IPresentation) Pristine.Holds(top, at.Value.Lie == Lie.Deck ? null : value);
            }
            if (value is string or ValueType || !Model(value)) return value;
            if (value is PPImage or Video or Audio) return ClipIn(DeckOf(at ??= Where(target)), value);
            var from = Where(value, null, out object root);
            Check(value, from, "A change was given");
            // A part given elsewhere is held by two, which the holders over it are told of.
            if (from.Lie == Lie.UnderFree) Pristine.Holds(root, value);
            if (from.Lie is Lie.Free or Lie.UnderFree or Lie.Removed) RefuseGone(target, value, from, name);
            switch (from.Lie)
            {
                case Lie.Untold:
                    // A value that any deck may share.
                    return value;
                case Lie.Free:
                    // A deck looks into what it takes, as if each of its links and contents were given.
                    if (DeckOf(at ??= Where(target)) is { } deck) Intake.Into(target, value, deck, name);
                    return value;
                case Lie.UnderFree:
                case Lie.Removed:
                    // A deck takes none of it with its old links; what lies in no deck may. What the
                    // copy names of another deck stands for what the target's deck has for it, as in
                    // a copy from that deck.
                    if (PlaceOf(value) || DeckOf(at ??= Where(target)) is not { } taker) return value;
                    return Brought(target, value, null, taker);
            }
            var to = at ?? Where(target);
            // What lies in no deck takes a deck's content as a copy of its own, never the very
            // object, which the deck's edits would change; it may name a deck's place. What no
            // deck holds (a factory, an export's helper) takes what it is given.
            if (to.Lie is Lie.Free or Lie.UnderFree or Lie.Removed && target is not IApart) return PlaceOf(value) ? value : Loose(value);
            var into = to.Lie == Lie.Deck ? to.Deck : null;
            if (into == null || ReferenceEquals(from.Deck, into)) return value;
            if (value is Hyperlink link && link.LinkedSlide is { } slide && !ReferenceEquals(Of(slide), into))
                throw new ArgumentException("The slide is in another presentation.", name);
            RefusePlace(value, name);
            return Brought(target, value, from.Deck, into);
        }

        /// <summary>The value that a removal called on the target takes for what it is to take out
        /// (an item, a section, a node, the shape whose effects go): the value itself, which the
        /// removal only looks for, so that one the target does not hold (taken out before, or
        /// another deck's) is found nowhere and takes nothing out. It is never brought nor copied:
        /// a copy of what left the deck would bring back the clips that left with it, for a copy
        /// that nothing holds. What a change refuses of the value a removal refuses too (a page or
        /// shape its deck removed, a place of another deck), before anything changes; and nothing
        /// is handed over after it (see <see cref="Stored"/>), as nothing was stored: an item taken
        /// out and handed over would lie with the collection again, with the clips it uses. (Given
        /// nothing, what Python made keeps its mark: see <see cref="Pristine"/>.)</summary>
        internal static T Sought<T>(object target, T value, string name) where T : class
        {
            if (value == null || target == null || value is string or ValueType or PPImage or Video or Audio || !Model(value))
                return value;
            var from = Where(value);
            Check(value, from, "A removal was given");
            if (from.Lie is Lie.Free or Lie.UnderFree or Lie.Removed) RefuseGone(target, value, from, name);
            else if (from.Lie == Lie.Deck && DeckOf(Where(target)) is { } into && !ReferenceEquals(from.Deck, into)) RefusePlace(value, name);
            return value;
        }

        private static IPresentation DeckOf(Place place) => place.Lie == Lie.Deck ? place.Deck : null;

        private static bool Model(object value) => Persistence.ModelType(value.GetType());

        /// <summary>A copy of the content that lies in no deck, whatever held the original: what
        /// it is put into takes it as its own.</summary>
        internal static T Loose<T>(T value) where T : class
        {
            using var change = Changes.Scope();
            var copy = Copying.Copy(value, (Up(value), null));
            if (copy is IPart part) part.Owner = null;
            return copy;
        }

        /// <summary>What a new object takes for an argument of its constructor: another deck's
        /// content as a copy of its own (see <see cref="Loose{T}"/>); a place, a clip or what lies
        /// in no deck as it is. A part of what lies in no deck is held by two from now on, which
        /// the holders over it are told of (see <see cref="Pristine.Holds"/>).</summary>
        internal static T Taken<T>(T value, string name) where T : class
        {
            if (value == null || Pristine.Marked(value) || value is string or ValueType or PPImage or Video or Audio || !Model(value) ||
                PlaceOf(value))
                return value;
            var from = Where(value, null, out object root);
            if (from.Lie == Lie.UnderFree) Pristine.Holds(root, value);
            return from.Lie != Lie.Deck ? value : Loose(value);
        }

        /// <summary><see cref="Taken{T}"/> for each item of an array, in an array of its own where
        /// one is copied.</summary>
        internal static T[] TakenItems<T>(T[] items, string name) where T : class
        {
            if (items == null) return null;
            T[] taken = null;
            for (int i = 0; i < items.Length; i++)
            {
                T item = Taken(items[i], name);
                if (ReferenceEquals(item, items[i]) && taken == null) continue;
                taken ??= (T[])items.Clone();
                taken[i] = item;
            }
            return taken ?? items;
        }

        /// <summary>What a member that takes a value of any kind (a cell's value, a category's
        /// literal, an animated property's value) is given: a number, a text, a date or other
        /// plain value, a place of a deck that it names, or a part (a colour, an offset) that
        /// becomes its holder's own once stored. Any other object of the model (a paragraph, a
        /// run) can be held by no such member, and is refused rather than dropped; an object that
        /// no deck holds (an export's helper) takes what it is given.</summary>
        internal static object AdmittedValue(object target, object value, string name)
        {
            if (value != null && target is not IApart && IsNoValue(value) && Where(target).Lie != Lie.Untold)
                throw NoValue(value, name);
            return Admitted(target, value, name);
        }

        /// <summary><see cref="AdmittedValue"/> for a constructor's argument.</summary>
        internal static object TakenValue(object value, string name) => value != null && IsNoValue(value) ? throw NoValue(value, name) : value;

        private static bool IsNoValue(object value) =>
            value is not (string or ValueType or IPart) && Model(value) && !PlaceOf(value) && !MayTellNothing(value);

        private static ArgumentException NoValue(object value, string name) =>
            new ArgumentException($"A {value.GetType().Name} is not a value: give a number, a text, a date or a place of a presentation (a cell).", name);

        /// <summary>The model's values that no change alters, which any deck may share and which
        /// therefore tell nothing of where they lie: a frame, a placeholder's kind, a font's name
        /// or theme font, a font substitution, a colour step, a segment of a geometry path, an SVG
        /// image's and an embedded object's data, an animated property's name, the part of a chart
        /// an effect animates, a slide's text as extracted. Every other object of the model says
        /// where it lies.</summary>
        private static readonly Type[] Shareable =
        {
            typeof(ShapeFrame), typeof(Placeholder), typeof(FontData), typeof(ThemeFont), typeof(FontSubstRule),
            typeof(ColorOperation), typeof(PathSegment), typeof(SvgImage), typeof(DOM.Ole.OleEmbeddedDataInfo),
            typeof(Animation.BehaviorProperty), typeof(Animation.ChartPart), typeof(SlideText),
        };

        /// <summary>Whether the object is a value that any deck may share (see <see cref="Shareable"/>).</summary>
        internal static bool Shared(object value)
        {
            if (value == null) return false;
            foreach (Type type in Shareable)
                if (type == value.GetType()) return true;
            return false;
        }

        /// <summary>Whether the object may tell nothing of where it lies: a shareable value, an array
        /// or a list of the framework's that a model object holds in a field of its own, or an
        /// object that is not of the model.</summary>
        internal static bool MayTellNothing(object value) =>
            !Model(value) || value is Array || value.GetType().Assembly != typeof(Decks).Assembly || Shared(value);

        /// <summary>What is told of each object of the model that cannot say where it lies although
        /// a change was called on it or given it, or a save wrote it, or null: set by the test build,
        /// whose suite reports each such fault.</summary>
        internal static volatile Action<string> Faulted = null;

        /// <summary>Tells <see cref="Faulted"/> of an object whose place is as given, where it
        /// cannot say where it lies and must.</summary>
        internal static void Check(object value, Place place, string met)
        {
            if (place.Lie != Lie.Untold || Faulted is not { } faulted || MayTellNothing(value)) return;
            faulted($"{met} a {value.GetType().Name} that cannot say where it lies (its holders end at a {Top(value).GetType().Name}).");
        }

        /// <summary>Tells <see cref="Faulted"/> of an object that a change was called on, where it
        /// has no link to what holds it and must: the object itself, without a climb, so that a
        /// change deep down costs the check no more than one at the top (the climb above it is
        /// checked where a save writes the holders).</summary>
        internal static void CheckCalledOn(object target)
        {
            if (target == null || Faulted is not { } faulted || CanTell(target) || MayTellNothing(target)) return;
            faulted($"A change was called on a {target.GetType().Name} that cannot say where it lies.");
        }

        /// <summary>For the test build's checks of a deck at a save: how many changes were called on
        /// what lies in each deck, and how many on what lies in none, tells nothing or on no object
        /// (a constructor), which may have changed any deck.</summary>
        private static long changedAnywhere;
        private static readonly ConditionalWeakTable<IPresentation, StrongBox<long>> changedIn = new();

        /// <summary>How many holders up from its target a change is counted for the deck it lies
        /// in: one deeper down is counted for every deck, so that the count costs a change deep
        /// down (a group in thousands of groups) no more than one near the top.</summary>
        private const int CountedClimb = 64;

        /// <summary>What the test build does first with each change (called on the target, or on
        /// none): checks that the target can say where it lies, and counts the change for the deck
        /// it lies in (see <see cref="Due"/>).</summary>
        internal static void CalledOn(object target)
        {
            CheckCalledOn(target);
            Place place = default;
            try
            {
                if (target != null) place = Where(target, null, out _, CountedClimb);
            }
            catch (InvalidOperationException)
            {
                // Holders that hold one another tell nothing: counted for every deck.
            }
            if (place.Lie == Lie.Deck) System.Threading.Interlocked.Increment(ref changedIn.GetValue(place.Deck, _ => new StrongBox<long>()).Value);
            else System.Threading.Interlocked.Increment(ref changedAnywhere);
        }

        /// <summary>Whether a check of the deck (one whose marks are `checkedAt`) has anything to
        /// find that it did not find when it last looked: true, and the deck marked as looked at
        /// now, where a change may have changed what the deck holds since. Reads change nothing,
        /// and a change of another deck nothing in this one (what a change gives a deck is its
        /// own), so that the checks cost what was changed, not the whole deck at every save.</summary>
        internal static bool Due(IPresentation deck, ConditionalWeakTable<IPresentation, StrongBox<long>> checkedAt)
        {
            long now = System.Threading.Interlocked.Read(ref changedAnywhere) +
                       (changedIn.TryGetValue(deck, out var count) ? System.Threading.Interlocked.Read(ref count.Value) : 0);
            if (checkedAt.TryGetValue(deck, out var at) && at.Value == now) return false;
            checkedAt.AddOrUpdate(deck, new StrongBox<long>(now));
            return true;
        }

        /// <summary>A copy of the value that lies with the target, in the target's presentation
        /// `into`: from the deck `from`, or from none (content that lay under what lies in no deck,
        /// or under what a deck removed).</summary>
        private static T Brought<T>(object target, T value, IPresentation from, IPresentation into) where T : class
        {
            // What is brought is made for the target.
            using var change = Changes.Scope();
            var bringing = Bringing.Into(from, into);
            if (value is Theme.MasterTheme && bringing != null)
            {
                // A theme lies on one master: what the target was given for this one before is
                // copied where it lies on another.
                var theme = (Theme.MasterTheme)bringing.Counterpart(value);
                return (T)(object)(theme.Owner is Theme.BaseThemeManager other && !ReferenceEquals(other, target) ? theme.CopyFor(null) : theme);
            }
            if (value is not IPart part) return Copying.Copy(value, bringing);
            var copy = Copying.Copy(value, bringing, (part.Owner, target));
            ((IPart)copy).Owner = target;
            return copy;
        }

        /// <summary>Once a change has stored what it was given (see <see cref="Admitted{T}"/>): a
        /// part made on its own lies from now on where what it was given to lies, so that another
        /// deck given it later takes a copy (an image transform keeps the places that hold it
        /// itself); a part made on read put there is held by two objects (see
        /// <see cref="MadeOnRead.Stored"/>). A hyperlink that came from no deck (made on its own, or
        /// a copy of one under what lies in none) plays the clip of the deck it was given to that
        /// holds its sound's data (see <see cref="Clip"/>).</summary>
        internal static void Stored(object target, object value)
        {
            // What no deck holds (a factory) makes objects: the one it makes holds what it was given.
            if (value is IPart { Owner: null } free and not Effects.ImageTransformOperation && target is not (null or IApart) && !Under(target, free))
                free.Owner = target;
            // A transform keeps each place that takes it (see ImageTransformOperation.Hold).
            if (value is Effects.ImageTransformOperation transform && target is not (null or IApart)) transform.Hold(target);
            Pristine.Stored(target, value);
            if (value is Hyperlink { LinkedSound: Audio sound } link && target != null) link.Sound = Clip(target, sound);
            HeldAlso.Stored(target, value);
            MadeOnRead.Stored(value);
            MediaUses.Taken(target, value);
        }

        /// <summary><see cref="Stored(object, object)"/> for each item of an array given.</summary>
        internal static void StoredItems<T>(object target, T[] items) where T : class
        {
            if (items == null) return;
            foreach (var item in items) Stored(target, item);
        }

        /// <summary>An image, video or audio clip lies in the presentation whose collection holds
        /// it: one that the target's does not hold stands for the target's own of the same data,
        /// added to its collection where it has none yet.</summary>
        internal static T Clip<T>(object target, T clip) where T : class => ClipIn(Of(target), clip);

        /// <summary><see cref="Clip{T}"/> for a target that lies in the presentation `into` (or none).</summary>
        private static T ClipIn<T>(IPresentation into, T clip) where T : class
        {
            if (into == null || Holds(into, clip)) return clip;
            using var change = Changes.Scope();
            // A clip that left this deck with its last user comes back as itself.
            if (MediaUses.Back(clip, into) is T back) return back;
            return (T)Bringing.Into(null, into).Counterpart(clip);
        }

        private static bool HoldsAll(IPresentation deck, List<object> clips)
        {
            foreach (object clip in clips)
                if (!Holds(deck, clip)) return false;
            return true;
        }

        /// <summary>Whether the deck's collection of the clip's kind holds the clip: asked of the
        /// clip, which names the collection holding it, not looked for among the deck's clips.</summary>
        internal static bool Holds(IPresentation deck, object clip) => clip switch
        {
            PPImage image => ReferenceEquals(image.Owner, deck.Images),
            Video video => ReferenceEquals(video.Owner, deck.Videos),
            Audio audio => ReferenceEquals(audio.Owner, deck.Audios),
            _ => false,
        };

        /// <summary>Refuses an object of another presentation that is a place of it (see
        /// <see cref="PlaceOf"/>).</summary>
        private static void RefusePlace(object value, string name)
        {
            if (value is IBaseSlide) throw new ArgumentException("The slide is in another presentation.", name);
            if (PlaceOf(value)) throw new ArgumentException("The object is in another presentation.", name);
        }

        /// <summary>Refuses a page or shape that its deck removed or took out (a removed slide,
        /// layout or master, a shape taken off its page, a shape of a removed slide), where a link
        /// of the target would not lead to it (see <see cref="Leads"/>): a deck never takes one
        /// again, where it would read nothing and the save would lose it. Where it lies is as given,
        /// or is found here; the target of a constructor is null (what is given it lies nowhere
        /// yet): it refuses only what a deck removed.</summary>
        internal static void RefuseGone(object target, object value, Place? place, string name)
        {
            if (value is not (IBaseSlide or IShape)) return;
            var from = place ?? Where(value);
            if (from.Lie is not (Lie.Free or Lie.UnderFree or Lie.Removed)) return;
            // A page that no deck removed was made on its own, and is taken as such; a shape lies
            // in no deck only once taken off its page.
            if (from.Lie != Lie.Removed && value is IBaseSlide) return;
            if (target == null ? from.Lie != Lie.Removed : Leads(Where(target), from)) return;
            throw new ArgumentException(
                value is IBaseSlide ? "The slide was removed from its presentation." : "The shape was removed from its presentation.", name);
        }

        /// <summary>Whether the object is a place of its deck, which what refers to it names
        /// rather than holds (see <see cref="Links.IsPlace"/>).</summary>
        private static bool PlaceOf(object value) => Links.IsPlace(value.GetType());

        /// <summary>Each item of an array given to a change, admitted (see <see cref="Admitted{T}"/>),
        /// in an array of its own: the caller's is left as it is.</summary>
        internal static T[] AdmittedItems<T>(object target, T[] items, string name) where T : class
        {
            if (items == null || target == null) return items;
            T[] admitted = null;
            for (int i = 0; i < items.Length; i++)
            {
                T item = Admitted(target, items[i], name);
                if (ReferenceEquals(item, items[i]) && admitted == null) continue;
                admitted ??= (T[])items.Clone();
                admitted[i] = item;
            }
            return admitted ?? items;
        }

        private static object AdmittedObject(object target, object value, string name) => Admitted(target, value, name);

        /// <summary>Has the lists' and collections' changes admit their items as the entries do,
        /// and hand them over once stored.</summary>
        [ModuleInitializer]
        internal static void Admitting()
        {
            Changes.Admitting = AdmittedObject;
            Changes.Storing = Stored;
        }
    }
}
