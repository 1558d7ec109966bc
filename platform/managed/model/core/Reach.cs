using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>An object of the model that knows how many of its holders lie in a deck: a part
    /// (a shape, a format, a run), a collection of the model, and a clip, whose count is of the
    /// fields in the deck that name it. The build gives one to each model class that no model class
    /// derives it from.</summary>
    internal interface IReached
    {
        ref int Reached { get; }

        /// <summary>Counts the object once more or less, as the walk asks, and where that tells so,
        /// tells the places that count of it (see <see cref="Reach"/>): what its fields hold or name
        /// and its items, which the build lists for each class.</summary>
        void Places(ref Reach.Places places);
    }

    /// <summary>
    /// How many times what a deck holds reaches each object of the model: the deck itself once, and
    /// any other object once for each place that holds it in an object reached (a field that holds a
    /// part, an item of a collection, or a field that names a clip). The counts are kept where a
    /// reference is set: the one store of parts (<see cref="Parts.Store"/>), the one store of clips
    /// (<see cref="MediaUses.Store"/>), the collections of the model, which tell what enters and
    /// leaves them (<see cref="CountedCollection{T}"/>), and the lists of the framework's declared
    /// <see cref="Zelkor.WrpGen.Interop.ToldAttribute"/>, whose routes tell it; the other lists of the framework's, which
    /// tell nothing, are counted again where a change touched their holder (<see cref="Touched"/>),
    /// as the thread's outermost change ends. What enters a
    /// place of an object reached is counted once more, and where it was reached by nothing before,
    /// so is all it holds; what leaves is counted once less, and what it holds with it where nothing
    /// reaches it any more. A deck is counted whole once it first holds a clip, and as it is loaded.
    /// A link to what lies elsewhere counts nothing, but a notes or handout master, which its
    /// manager's link holds.
    /// </summary>
    internal static class Reach
    {
        /// <summary>Whether something that a deck holds reaches the object.</summary>
        internal static bool In(object value) => value is IReached { Reached: > 0 };

        /// <summary>Counts a store of a place of the holder: where the holder is reached, what
        /// it holds now once more, what it held once less.</summary>
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        internal static void Stored(object holder, object was, object now)
        {
            if (ReferenceEquals(was, now) || holder is not IReached { Reached: > 0 }) return;
            // (What enters first: a value moved within the deck never counts as reached by nothing.)
            if (now != null) Adjust(now, 1);
            if (was != null) Adjust(was, -1);
        }

        /// <summary>The value entered a place of an object reached (an item of a collection).</summary>
        internal static void Entered(object value)
        {
            if (value != null) Adjust(value, 1);
        }

        /// <summary>The value left a place of an object reached.</summary>
        internal static void Left(object value)
        {
            if (value != null) Adjust(value, -1);
        }

        /// <summary>A deck is counted from when it first holds a clip (until then no count would
        /// decide anything): the clip entered one of its collections.</summary>
        internal static void Begun(IPresentation deck)
        {
            if (deck is Presentation own && !In(own)) Counted(own);
        }

        /// <summary>An object reached that holds a list of the framework's (see <see cref="Places.List"/>),
        /// which the build marks: a change called on it may change what the list holds.</summary>
        internal interface IListing { }

        /// <summary>The objects whose lists a change of the thread may have changed, counted again as
        /// its outermost change ends (see <see cref="Settle"/>).</summary>
        [ThreadStatic] private static List<IReached> touched;

        private static readonly Action<object> Calling = Touched;

        /// <summary>The holder's lists of the framework's may have changed (a change was called on it,
        /// or a route of the model changed them): where it is reached, they are counted again as the
        /// thread's outermost change ends, or at once outside of any.</summary>
        internal static void Touched(object holder)
        {
            if (holder is not IListing || holder is not IReached { Reached: > 0 } reached) return;
            if (!Changes.Within)
            {
                Recounted(new List<IReached> { reached });
                return;
            }
            var list = touched ??= new List<IReached>();
            if (list.Count == 0 || !ReferenceEquals(list[^1], reached)) list.Add(reached);
            Changes.Leave();
        }

        /// <summary>Counts again the lists of the objects the thread's change touched (see
        /// <see cref="Touched"/>), as its outermost change ends (what they let go of is looked at
        /// then), and before a count is read (a let-go's, a save's): what a reconcile looks at is
        /// what changed, never what the process holds elsewhere.</summary>
        internal static void Settle()
        {
            var list = touched;
            if (list is not { Count: > 0 }) return;
            touched = null;
            Recounted(list);
            list.Clear();
            touched ??= list;
        }

        private static void Recounted(List<IReached> holders)
        {
            MediaUses.Gather();
            try
            {
                var places = new Places { Reconciling = true };
                foreach (IReached holder in holders)
                    if (holder.Reached > 0) holder.Places(ref places);
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }

        /// <summary>Counts the deck anew, whole: once it first holds a clip, or was loaded over what
        /// it held (a deck loaded with no clip is not counted). What it held before and holds no
        /// more keeps its counts (nothing can reach it again).</summary>
        internal static void Counted(Presentation deck)
        {
            var zeroing = new Zeroing();
            var walk = FieldWalk.Begin();
            walk.Push(deck, null);
            walk.Run(ref zeroing);
            walk.End();
            deck.Reached() = 0;
            Adjust(deck, 1);
            Changes.Listing ??= Calling;
        }

        /// <summary>What a load filled in place of the root, which lies where it lay: what it
        /// holds now is counted anew as the root's.</summary>
        internal static void Loaded(object root)
        {
            if (root is Presentation deck)
            {
                if (MediaUses.HoldsClips(deck)) Counted(deck);
                else deck.Reached() = 0;
                return;
            }
            if (root is not IReached { Reached: > 0 } reached) return;
            var zeroing = new Zeroing();
            var walk = FieldWalk.Begin();
            walk.Push(root, null);
            walk.Run(ref zeroing);
            walk.End();
            // (The root keeps the count of its own holders.)
            int holders = reached.Reached;
            reached.Reached = 0;
            Adjust(root, 1);
            reached.Reached = holders;
        }

        private static ref int Reached(this Presentation deck) => ref ((IReached)deck).Reached;

        private static void Adjust(object root, int by)
        {
            if (root is not IReached reached) return;
            if (MediaUses.IsClip(root))
            {
                StepClip(reached, by);
                return;
            }
            var places = new Places { By = by };
            places.Walk(reached);
        }

        /// <summary>A walk of the counts: each value met in a place counts one holder more or less,
        /// and where that leaves it reached by one holder or by none, its places are walked too.
        /// Each object counts itself as the walk comes to it (see <see cref="Counted"/>), where its
        /// own count is a field, not a call. The walk goes into what it meets by calls of its own, a
        /// few deep; deeper, through a stack of its own, of objects, whose stores the runtime need
        /// not check (taken only then: the thread keeps one for its next walk that needs it).</summary>
        internal ref struct Places
        {
            internal int By;
            private Stack<object> next;

            [ThreadStatic] private static Stack<object> spare;

            internal void Walk(IReached root)
            {
                root.Places(ref this);
                Done();
            }

            /// <summary>Walks what the walk's stack holds, once its first object was visited.</summary>
            public void Done()
            {
                if (next == null) return;
                while (next.Count > 0) Unsafe.As<IReached>(next.Pop()).Places(ref this);
                spare = next;
                next = null;
            }

            /// <summary>An object the walk came to counts one holder more or less (its count given);
            /// whether its places are walked too. A walk that counts lists again counts no object.</summary>
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            public readonly bool Counted(ref int count, object of)
            {
                if (Reconciling) return true;
                int now = count + By;
                if (now < 0) return Step(ref count, By, of);
                count = now;
                return now == (By > 0 ? 1 : 0);
            }

            /// <summary>How deep the walk called into the objects of fields whose class keeps a
            /// count (see <see cref="Descend"/>).</summary>
            private int depth;

            private const int MostDepth = 32;

            /// <summary>Whether the walk goes into the object of a field at once, by its own call,
            /// rather than through its stack: not where it counts lists again, nor deeper than a few
            /// such calls. <see cref="Ascend"/> follows the call.</summary>
            public bool Descend()
            {
                if (Reconciling || depth == MostDepth) return false;
                depth++;
                return true;
            }

            public void Ascend() => depth--;

            /// <summary>A field that holds a part (or an item of a list): gone into at once, or,
            /// deeper than a few such calls, once the calls above it are done.</summary>
            public void Part(object value)
            {
                if (Reconciling || value is not IReached reached) return;
                if (depth < MostDepth)
                {
                    depth++;
                    reached.Places(ref this);
                    depth--;
                    return;
                }
                if (next == null)
                {
                    // (A walk of its own, where one runs on the way.)
                    next = spare ?? new Stack<object>();
                    spare = null;
                }
                next.Push(value);
            }

            /// <summary>A field that names a clip.</summary>
            public void Clip(object value)
            {
                if (!Reconciling && value is IReached clip) StepClip(clip, By);
            }

            /// <summary>The items of a collection.</summary>
            public void Items<T>(IList<T> items)
            {
                if (items is List<T> list)
                    foreach (T one in CollectionsMarshal.AsSpan(list)) Part(one);
                else
                    for (int i = 0; i < items.Count; i++) Part(items[i]);
            }

            /// <summary>A list of the framework's that the walk's object holds (or is), whose items
            /// no route tells of: what a walk counted of it is kept in `counted`, which a change that
            /// touched its holder counts again (see <see cref="Touched"/>). A walk of what leaves
            /// takes away what was counted.</summary>
            public void List<T>(IList<T> items, ref object[] counted)
            {
                if (Reconciling)
                {
                    Reconcile(items, ref counted);
                    return;
                }
                if (By < 0)
                {
                    if (counted != null)
                        foreach (object one in counted) Part(one);
                    counted = null;
                    return;
                }
                counted = Copy(items);
                if (counted != null)
                    foreach (object one in counted) Part(one);
            }

            /// <summary>Whether the walk counts again what the lists of the holders a change touched
            /// hold (see <see cref="Touched"/>).</summary>
            internal bool Reconciling;

            private static object[] Copy<T>(IList<T> items)
            {
                if (items == null || items.Count == 0) return null;
                var copy = new object[items.Count];
                for (int i = 0; i < copy.Length; i++) copy[i] = items[i];
                return copy;
            }

            private readonly void Reconcile<T>(IList<T> items, ref object[] counted)
            {
                if (Same(items, counted)) return;
                object[] now = Copy(items);
                // (What entered first, as a store counts.)
                foreach (object one in Besides(now, counted)) Adjust(one, 1);
                foreach (object one in Besides(counted, now)) Adjust(one, -1);
                counted = now;
            }

            private static bool Same<T>(IList<T> items, object[] counted)
            {
                int count = items?.Count ?? 0;
                if (count != (counted?.Length ?? 0)) return false;
                for (int i = 0; i < count; i++)
                    if (!ReferenceEquals(items[i], counted[i])) return false;
                return true;
            }

            /// <summary>The items of `one` beyond those of `other`, each as many times more as it is there.</summary>
            private static List<object> Besides(object[] one, object[] other)
            {
                var beyond = new List<object>();
                if (one == null) return beyond;
                var left = new Dictionary<object, int>(ReferenceEqualityComparer.Instance);
                if (other != null)
                    foreach (object item in other)
                        if (item != null) left[item] = left.TryGetValue(item, out int n) ? n + 1 : 1;
                foreach (object item in one)
                {
                    if (item == null) continue;
                    if (left.TryGetValue(item, out int n) && n > 0) left[item] = n - 1;
                    else beyond.Add(item);
                }
                return beyond;
            }
        }

        /// <summary>Counts one holder more or less of the object; whether its places are counted too
        /// (it was reached by nothing before, or is reached by nothing now).</summary>
        private static bool Step(IReached reached, int by) => Step(ref reached.Reached, by, reached);

        private static bool Step(ref int count, int by, object of)
        {
            count += by;
            if (count >= 0) return count == (by > 0 ? 1 : 0);
            count = 0;
            Decks.Faulted?.Invoke($"A {of.GetType().Name} left a place of its deck more times than it entered one.");
            return false;
        }

        /// <summary>Counts one place more or less that names the clip: one named by none any more is
        /// looked at as the change ends; one named again after it left its collection comes back.</summary>
        private static void StepClip(IReached clip, int by)
        {
            if (!Step(clip, by)) return;
            if (by < 0) MediaUses.Unnamed(clip);
            else MediaUses.NamedAgain(clip);
        }

        /// <summary>A collection of the model, which tells whether a list it holds is that of its
        /// items, which the deck reaches through it.</summary>
        internal interface IItems
        {
            bool Reaches(object list);
        }

        /// <summary>Whether the value, met in the holder (of the form given), is held by it in a
        /// place that counts: a field of a model object that holds a part or names a clip, the link
        /// of a notes or handout manager to its master, the list of a model collection's items, and
        /// an item of that list (whose holder is the list, and `owner` the collection), a list or an
        /// array of the framework's that a field of the model holds, and its items. What can reach
        /// no clip keeps no count (a value that any deck may share is such), and what a set, a map
        /// or a struct of the framework's holds counts nothing.</summary>
        private static bool Counts(object holder, Form form, int index, object value, bool link, object owner)
        {
            if (form.Kind == Kind.Fields)
            {
                if (MediaUses.IsClip(value)) return true;
                if (link) return holder is MasterNotesSlideManager or MasterHandoutSlideManager && value is BaseSlide;
                // A list or an array of the framework's that a field of the model holds is gone
                // into, as its holder's own (see Places.List), and a model collection's items.
                if (value is IReached) return true;
                if (!(value is Array || value.GetType() is { IsGenericType: true } list && list.GetGenericTypeDefinition() == typeof(List<>))) return false;
                if (holder is IItems own) return own.Reaches(value);
                if (holder is not IReached) return false;
                // (A class of the model that derives from a list of the framework's holds its items
                // in that list's own array.)
                Type declaring = form.LookedFields[index].DeclaringType;
                return declaring.Assembly == typeof(Reach).Assembly ||
                       declaring.IsGenericType && declaring.GetGenericTypeDefinition() == typeof(List<>);
            }
            // An item of a list: of a model collection's own items (but those of a collection of
            // the deck's clips), of a list of the framework's that an object reached holds, or of
            // a class of the model that derives from such a list.
            return form.Kind is Kind.List or Kind.Array && value is IReached && (owner is not IItems items || items.Reaches(holder));
        }

        /// <summary>Sets the count of all the root holds to none, before they are counted anew.</summary>
        private ref struct Zeroing : FieldWalk.IVisitor
        {
            public bool Done => false;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                if (!Counts(holder, form, index, value, link, owner)) return false;
                if (value is IReached reached) reached.Reached = 0;
                return !MediaUses.IsClip(value);
            }
        }

        /// <summary>The test build's check, as a deck that changed since its last check is saved,
        /// of the counts of what it holds against a walk of it that counts each place anew: the
        /// first object whose count differs is told, with both.</summary>
        internal static void Check(Presentation deck)
        {
            if (Decks.Faulted is not { } faulted || !In(deck) || !Decks.Due(deck, checkedAt)) return;
            Settle();
            var counts = new Dictionary<object, int>(ReferenceEqualityComparer.Instance) { [deck] = 1 };
            var order = new List<object> { deck };
            if (Recounted(deck, counts, order) is { } loop) faulted(loop);
            foreach (object one in order)
            {
                if (one is not IReached reached) continue;
                if (reached.Reached != counts[one])
                {
                    faulted($"A {one.GetType().Name} that its deck reaches {counts[one]} times ({HoldersOf(deck, one)}) was counted {reached.Reached}.");
                    return;
                }
            }
        }

        /// <summary>A walk of the deck that counts each place anew: how many places that count hold
        /// each object reached, in `tally` (and `order`, first met first), and the places that
        /// count whose value holds, through places that count, the object of that place: loops,
        /// which would keep what lies on them counted once nothing else reaches them (a link to what
        /// holds an object is declared [Link]); null where there is none.</summary>
        private static string Recounted(Presentation deck, Dictionary<object, int> tally, List<object> order)
        {
            var done = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var onPath = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var path = new Stack<(object Value, object Owner, object[] Held, Form Form, int Next)>();
            var loops = new SortedSet<string>(StringComparer.Ordinal);
            Enter(deck, null);
            while (path.Count > 0)
            {
                var (value, owner, held, form, next) = path.Pop();
                if (held == null || next >= held.Length)
                {
                    onPath.Remove(value);
                    continue;
                }
                path.Push((value, owner, held, form, next + 1));
                object child = held[next];
                if (child == null) continue;
                bool link = form.Kind == Kind.Fields && form.LookedLinks[next];
                if (!Counts(value, form, next, child, link, owner)) continue;
                if (tally.TryGetValue(child, out int count)) tally[child] = count + 1;
                else
                {
                    tally[child] = 1;
                    order.Add(child);
                }
                if (MediaUses.IsClip(child)) continue;
                if (onPath.Contains(child))
                {
                    loops.Add(form.Kind == Kind.Fields
                        ? $"{value.GetType().Name}.{form.LookedFields[next].Name} holds a {child.GetType().Name} that holds it: a loop of parts."
                        : $"An item of a {owner?.GetType().Name} holds the {child.GetType().Name} that holds it: a loop of parts.");
                    continue;
                }
                if (done.Contains(child)) continue;
                Enter(child, form.Kind == Kind.Fields ? value : owner);
            }
            return loops.Count == 0 ? null : string.Join(" ", loops);

            void Enter(object value, object owner)
            {
                done.Add(value);
                onPath.Add(value);
                Form form = Intake.Looked(value.GetType());
                object[] held = null;
                if (form.Kind is Kind.Fields or Kind.Struct && form.LookedFields.Length > 0)
                {
                    held = new object[form.LookedFields.Length];
                    form.LookedRead(value, held);
                }
                else if (form.Kind is Kind.List or Kind.Array && value is System.Collections.IList list)
                {
                    held = new object[list.Count];
                    list.CopyTo(held, 0);
                }
                path.Push((value, owner, held, form, 0));
            }
        }

        /// <summary>For the test build's check: each deck's count of changes at its last check.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<IPresentation, System.Runtime.CompilerServices.StrongBox<long>> checkedAt = new();

        /// <summary>The kinds of what holds the object in places that count, for the check's message.</summary>
        private static string HoldersOf(Presentation deck, object value)
        {
            var finding = new Finding { Value = value, Holders = new List<string>() };
            var walk = FieldWalk.Begin();
            walk.Push(deck, null);
            walk.Run(ref finding);
            walk.End();
            return "held by " + string.Join(", ", finding.Holders);
        }

        private ref struct Finding : FieldWalk.IVisitor
        {
            internal object Value;
            internal List<string> Holders;

            public bool Done => false;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                if (!Counts(holder, form, index, value, link, owner)) return false;
                if (ReferenceEquals(value, Value))
                    Holders.Add(form.Kind == Kind.Fields ? $"{holder.GetType().Name}.{form.LookedFields[index].Name}" : $"an item of {owner?.GetType().Name}");
                return !MediaUses.IsClip(value);
            }
        }
    }
}

namespace Zelkor.WrpGen.Interop
{
    /// <summary>On a list of the framework's that a field of the model holds, or on a class of the
    /// model that derives from one: every route that puts an item in or takes one out counts it as
    /// it goes (see <see cref="Zelkor.Zeduva.Reach.Stored"/>), so that a walk of the counts takes its
    /// items as it takes a collection's of the model, and keeps nothing of them beside the list.
    /// (Beside the machinery, as the other marks of the build are, out of the saved forms.)</summary>
    [AttributeUsage(AttributeTargets.Field | AttributeTargets.Class)]
    internal sealed class ToldAttribute : Attribute { }
}
