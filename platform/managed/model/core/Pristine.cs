using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Threading;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The objects that Python made on their own and that hold nothing that a deck's look into what
    /// it takes would meet (see <see cref="Intake"/>) but images, videos and audio clips they were
    /// given, which their marks list: no place or content of a deck, nothing under what a deck
    /// removed, nothing apart from their own parts. A deck takes such an object without the look
    /// where it holds each clip listed (the look would replace any other by the deck's own). An
    /// object is marked so when a constructor called from Python made it on its own, given nothing
    /// but plain values and marked objects that it took as its parts (their clips then its own).
    /// The mark goes once anything the object holds is given anything but a clip or a marked object
    /// it takes as its part (a link to one, another's part, a deck's object); once a part of it is
    /// given elsewhere; and once the object itself is given to anything (a deck, or an object it
    /// becomes a part of): taken out again, or out of a deck, it is looked into as any other. The
    /// marks are kept out of the saved form, in the objects of the kinds Python makes most to give
    /// a deck (paragraphs, runs, math, behaviours, hyperlinks), beside the others; copies and what a
    /// load reads have none.
    /// </summary>
    internal static class Pristine
    {
        /// <summary>An object that keeps its own mark ([NonSerialized]): null, <see cref="Bare"/>,
        /// or the list of the clips it was given.</summary>
        internal interface IMarked
        {
            object Mark { get; set; }
        }

        /// <summary>The mark of an object that was given no clip.</summary>
        private static readonly object Bare = new object();

        /// <summary>The marks of the other objects marked: an object loses its mark by leaving the
        /// table; and whether one was ever put there.</summary>
        private static readonly ConditionalWeakTable<object, object> Others = new ConditionalWeakTable<object, object>();
        private static volatile bool anyOther;

        /// <summary>A change given a marked value, which the holders up from the target keep their
        /// marks for only once the change stored it under the target (see <see cref="Stored"/>):
        /// the target, the value and its mark, until then. Any other look at the marks first takes
        /// the marks off the holders up from a target whose change did not get so far. And how many
        /// threads have such a change, so that where none has, no thread's own is asked.</summary>
        [ThreadStatic] private static (object Target, object Value, object Mark) pending;
        private static int pendingThreads;

        // (A method reaches this thread's record once, by reference: each reach of a thread's
        // static is a call into the runtime where a host loaded it, as Python loads it here.)

        /// <summary>Records the change on a thread that has none pending (settled just before).</summary>
        private static void Pend(ref (object Target, object Value, object Mark) own, object target, object value, object mark)
        {
            own = (target, value, mark);
            Interlocked.Increment(ref pendingThreads);
        }

        /// <summary>Ends the change that the thread has pending.</summary>
        private static void Unpend(ref (object Target, object Value, object Mark) own)
        {
            own = default;
            Interlocked.Decrement(ref pendingThreads);
        }

        /// <summary>Marks an object that a constructor called from Python made, where it can say
        /// where it lies (made on its own, it lies in no deck, holding what it made itself), and
        /// where each of its arguments that may hold an object (`given`) is a plain value or a
        /// marked object that now lies under it (whose mark then goes, its clips the new object's).</summary>
        internal static T Made<T>(T made) where T : class
        {
            if (Free(made)) SetMark(made, Bare);
            return made;
        }

        internal static T Made<T>(T made, object given) where T : class
        {
            Settle();
            if (Free(made) && Took(made, given)) SetMark(made, Gathered(Bare, given));
            return made;
        }

        internal static T Made<T>(T made, params object[] given) where T : class
        {
            Settle();
            if (!Free(made)) return made;
            foreach (object one in given)
                if (!Took(made, one)) return made;
            object mark = Bare;
            foreach (object one in given) mark = Gathered(mark, one);
            SetMark(made, mark);
            return made;
        }

        /// <summary>Whether the new object is one a deck may take as made on its own.</summary>
        private static bool Free(object made) =>
            made is IMarked || made is not (IApart or IPresentation or PPImage or Video or Audio) && Decks.CanTell(made);

        /// <summary>Whether what the new object was given (or each item of a list given) leaves it
        /// holding nothing a look would meet.</summary>
        private static bool Took(object made, object given)
        {
            if (Marked(given)) return !ReferenceEquals(given, made) && Decks.Under(given, made);
            if (given is not IList items) return Inert(given);
            for (int i = 0; i < items.Count; i++)
                if (!Took(made, items[i])) return false;
            return true;
        }

        /// <summary>The new object's mark with what it took (see <see cref="Took"/>), whose marks go.</summary>
        private static object Gathered(object mark, object given)
        {
            if (given is not IList items || Marked(given)) return Joined(mark, Unmark(given, on: true));
            for (int i = 0; i < items.Count; i++) mark = Joined(mark, Unmark(items[i], on: true));
            return mark;
        }

        /// <summary>Before a change called on the target stores the value (see
        /// <see cref="Decks.Admitted{T}"/>): the value's mark, which it has no more, given to
        /// something, or null. Where it had one, the holders up from the target keep their marks
        /// once it lies under the target, and take its clips (see <see cref="Stored"/>); any other
        /// value but a plain one or a clip takes them off (see <see cref="Holds"/>).</summary>
        internal static object Given(object target, object value)
        {
            Settle();
            if (value is string or ValueType || Unmark(value) is not { } mark) return null;
            Pend(ref pending, target, value, mark);
            return mark;
        }

        /// <summary>Tells that a deck takes the value the last change was given (see <see cref="Given"/>):
        /// no mark up from the target is kept for its clips.</summary>
        internal static void Taken(object value)
        {
            if (Volatile.Read(ref pendingThreads) == 0) return;
            ref var own = ref pending;
            if (own.Target != null && ReferenceEquals(own.Value, value)) Unpend(ref own);
        }

        /// <summary>The clips that a mark lists, or null.</summary>
        internal static List<object> Clips(object mark) => mark as List<object>;

        /// <summary>What the last holder up from what was given a value (or whose part was given
        /// elsewhere) is told: given a clip, its mark lists it; given anything else, or for a part
        /// that another holds, its mark goes.</summary>
        internal static void Holds(object top, object value)
        {
            if (value is PPImage or Video or Audio && MarkOf(top) is { } mark) SetMark(top, Joined(mark, value));
            else Unmark(top);
        }

        /// <summary>Once a change stored what it was given (see <see cref="Decks.Stored"/>): a marked
        /// value given that lies under the target leaves the marks of the holders up from it as they
        /// were, with its clips added; one kept apart takes them off. Whether the value stored was
        /// such a value, given no clip.</summary>
        internal static bool Stored(object target, object value)
        {
            if (Volatile.Read(ref pendingThreads) == 0) return false;
            ref var own = ref pending;
            if (own.Target == null) return false;
            if (!ReferenceEquals(own.Target, target) || !ReferenceEquals(own.Value, value) || !Decks.Under(value, target))
            {
                Settle(ref own);
                return false;
            }
            var clips = Clips(own.Mark);
            Unpend(ref own);
            if (clips != null && Decks.Top(target) is { } top && MarkOf(top) is { } mark) SetMark(top, Joined(mark, clips));
            return clips == null;
        }

        /// <summary>What a change that admits nothing (a clone, a copy into what it is given) is
        /// given, or what a change takes without admitting it (a sequence of objects): the last
        /// holders up from the target and from the value lose their marks.</summary>
        internal static T Lent<T>(object target, T value) where T : class
        {
            if (value == null || Inert(value)) return value;
            Settle();
            if (target != null) Unmark(Decks.Top(target));
            Unmark(Decks.Top(value));
            return value;
        }

        /// <summary>Takes the marks off the holders up from the target of a change given a marked
        /// value that it did not store under the target (it kept it apart, or it raised).</summary>
        private static void Settle()
        {
            if (Volatile.Read(ref pendingThreads) != 0) Settle(ref pending);
        }

        private static void Settle(ref (object Target, object Value, object Mark) own)
        {
            if (own.Target is not { } target) return;
            Unpend(ref own);
            Unmark(Decks.Top(target));
        }

        /// <summary>Where the top of a holder's climb (on no page, under no shape) is a marked
        /// object: its mark lists the clip from now on, and the holders under it are told to their
        /// clips once the mark goes (see <see cref="Unmark"/>). Whether it is.</summary>
        internal static bool Lists(object top, object clip)
        {
            if (top == null || MarkOf(top) is not { } mark) return false;
            SetMark(top, Joined(mark, clip));
            return true;
        }

        /// <summary>A mark with the clip, or the clips of another mark, listed too.</summary>
        private static object Joined(object mark, object more)
        {
            if (more is null || ReferenceEquals(more, Bare)) return mark;
            var clips = mark as List<object> ?? new List<object>();
            if (more is List<object> others)
            {
                foreach (object clip in others)
                    if (!clips.Contains(clip)) clips.Add(clip);
            }
            else if (!clips.Contains(more)) clips.Add(more);
            return clips;
        }

        /// <summary>Takes the object's mark off: the mark it had, or null. Where the mark listed
        /// clips, the holders under the object that name them are told (see <see cref="Lists"/>),
        /// but where the mark goes on to a marked object the given one now lies under (`on`).</summary>
        private static object Unmark(object value, bool on = false)
        {
            object mark = null;
            if (value is IMarked own)
            {
                mark = own.Mark;
                own.Mark = null;
            }
            else if (value != null && anyOther && Others.TryGetValue(value, out object other) && Others.Remove(value))
                mark = other;
            return mark;
        }

        private static object MarkOf(object value) =>
            value is IMarked own ? own.Mark : value != null && anyOther && Others.TryGetValue(value, out object other) ? other : null;

        internal static bool Marked(object value) => MarkOf(value) != null;

        private static void SetMark(object value, object mark)
        {
            if (value is IMarked own)
            {
                own.Mark = mark;
                return;
            }
            anyOther = true;
            Others.AddOrUpdate(value, mark);
        }

        /// <summary>Whether the value holds no object of the model, or only values any deck may share
        /// (see <see cref="Decks.Shared"/>): a text, a number or other value, a font's name.</summary>
        internal static bool Inert(object value) =>
            value is null or string || value is ValueType && Intake.Looked(value.GetType()).LookedFields is not { Length: > 0 } ||
            Decks.Shared(value);
    }
}

namespace Zelkor.Zeduva
{
    public partial class Paragraph : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }

    public partial class Portion : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }

    public partial class Hyperlink : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }

    public partial class DocumentProperties : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }
}

namespace Zelkor.Zeduva.MathText
{
    public partial class MathElementBase : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }

    public partial class MathParagraph : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }
}

namespace Zelkor.Zeduva.Animation
{
    public partial class Behavior : Pristine.IMarked
    {
        [NonSerialized] private object mark;

        object Pristine.IMarked.Mark { get => mark; set => mark = value; }
    }
}
