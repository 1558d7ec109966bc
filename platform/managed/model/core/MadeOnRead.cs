using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Threading;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// On a field: the field holds a part that its holder makes on the first read of it, with
    /// `field ??= MadeOnRead.Made(() => new Part(...))`. A save writes the field as null while the
    /// part is as it was made (see <see cref="MadeOnRead"/>), and a load leaves it null, so that the
    /// holder makes the part anew: reading never changes what a save writes. A copy copies the part
    /// as it copies any other; the copy of a part still as made is as made in the copy.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class MadeOnReadAttribute : Attribute { }

    /// <summary>
    /// On a field: an identifier that its object draws for itself when first asked (a shape's). A
    /// print leaves it out, so that reading it leaves a part made on read as made; a save draws it
    /// (see <see cref="IDrawn"/>) and writes it.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class DrawnAttribute : Attribute { }

    /// <summary>
    /// The parts made on a read, each with its print: a digest of what a save would write of it, and
    /// the objects outside it that it names (its holder, a page, another part made on read), which
    /// are compared by identity. The print covers the part's own objects only: it ends at every
    /// [Shared] field, object of a [Shared] type and other part made on read, so it costs what the
    /// part holds, not what it lies in (see <see cref="Persistence.Print"/>). A part is as made while
    /// its print is the same; once found changed it is saved as any object is, also should it come
    /// back to what it was. The factory makes nothing but the part, and runs once for the part a
    /// holder keeps (a view in effect may run it again for a part it reads alone: see
    /// <see cref="Part{T}"/>).
    ///
    /// Only a change can change a part (see <see cref="Changes"/>: what a read is, is declared, and
    /// tested to change nothing), so the print of a part that a read made is taken when the next
    /// change begins, not when the part is made: a deck that is only read costs no print, and a save
    /// with no change since the part was made writes it as made without one. A part made while a
    /// change runs takes its print at once, since the change may set it after it made it. A change
    /// called on a part itself (a method of a collection made on read, a setter of a format) has
    /// the next save compare the part's print, taken before the change ran, whatever the count says
    /// (see <see cref="Touch"/>): a change that raised, or set the value already held, leaves the
    /// part as made. The table holds its parts weakly and lies outside the model, so it is neither
    /// saved nor copied.
    /// </summary>
    internal static partial class MadeOnRead
    {
        private static readonly ConditionalWeakTable<object, Persistence.Print> Prints = new ConditionalWeakTable<object, Persistence.Print>();

        /// <summary>The parts made on read whose prints wait for the next change to begin, held
        /// weakly: a deck that nothing holds any more goes with the parts it made, read or not.
        /// An array, not a list: a list of handles is compiled on its first use in a process.</summary>
        private static GCHandle[] waiting = new GCHandle[16];
        private static int waitingCount;
        private static readonly object Gate = new object();
        private static readonly Action TakeWaiting = TakeWaitingPrints;

        /// <summary>The parts made on read while another part is being made on this thread, with
        /// their whole prints when made, innermost first.</summary>
        [ThreadStatic] private static List<(object Part, Persistence.Print Made)> within;
        [ThreadStatic] private static int making;

        /// <summary>Makes the part that a read of its holder's field makes. A part made while
        /// another is (a format scheme's shadow colour, read and set as the scheme is made) is a part
        /// made on read of its own only where the other's making leaves it as it was made; else it is
        /// what that making made of it, and goes with its holder.</summary>
        internal static T Made<T>(Func<T> make) where T : class
        {
            T part;
            making++;
            try
            {
                part = make();
            }
            catch
            {
                if (making == 1) within?.Clear();
                throw;
            }
            finally
            {
                making--;
            }
            if (making > 0)
            {
                (within ??= new List<(object, Persistence.Print)>()).Add((part, Persistence.PrintOf(part, null, null, true)));
                return part;
            }
            if (within is { Count: > 0 })
            {
                var inner = within.ToArray();
                within.Clear();
                foreach (var (made, first) in inner)
                    if (Persistence.PrintIs(made, first, whole: true)) Take(made);
            }
            Take(part);
            return part;
        }

        /// <summary>How many views in effect this thread is reading, one within another.</summary>
        [ThreadStatic] private static int viewing;

        /// <summary>While the scope lasts, the small parts of a format that a view in effect reads
        /// where they are not made yet (see <see cref="Part{T}"/>) are made for the view alone: a
        /// view makes nothing that stays, and costs no print.</summary>
        internal static ViewScope Viewing()
        {
            viewing++;
            return default;
        }

        internal readonly struct ViewScope : IDisposable
        {
            public void Dispose() => viewing--;
        }

        /// <summary>Makes a small part of a format that its holder makes on the first read of its
        /// field (`field ?? MadeOnRead.Part(this, ref field, () => new Part(...))`) and keeps it
        /// there (through the one store of parts); while a view in effect is read, makes a fresh
        /// one that nothing keeps, which says what the kept one would (a part made on read says
        /// nothing until set).</summary>
        internal static T Part<T>(object holder, ref T field, Func<T> make) where T : class =>
            viewing > 0 ? make() : Parts.Store(holder, ref field, Made(make));

        /// <summary>Takes a part made on read as it is now (a new one, or the copy of one): while a
        /// change runs its print is taken at once, else when the next change begins.</summary>
        internal static void Take(object part)
        {
            Persistence.FormOf(part.GetType()).MadeOnRead = true;
            bool running = Changes.Running;
            var print = running || Audit.On ? Persistence.PrintOf(part, null, null) : new Persistence.Print();
            print.Verified = Changes.Count;
            if (part is IPrinted printed) printed.Print = print;
            else Prints.AddOrUpdate(part, print);
            Audit.Taken(part);
            Changes.Entering ??= Enter;
            Changes.Setting ??= Set;
            if (running) return;
            lock (Gate)
            {
                if (waitingCount == waiting.Length)
                {
                    var more = new GCHandle[waiting.Length * 2];
                    Array.Copy(waiting, more, waitingCount);
                    waiting = more;
                }
                waiting[waitingCount++] = GCHandle.Alloc(part, GCHandleType.Weak);
            }
            Changes.Before = TakeWaiting;
        }

        private static readonly Action<object> Enter = Entered;

        /// <summary>A change called on a part made on read (a method of a collection made on read,
        /// a setter of a format) may change it: see <see cref="Touch"/>.</summary>
        private static void Entered(object target)
        {
            Audit.Entering();
            if (target != null && PrintOf(target) is { } print) Touch(target, print);
        }

        /// <summary>Takes the part as one that a change is about to run on: the next save compares
        /// its print, whatever the count of changes says, so that a change that raised or set the
        /// value already held leaves the saved bytes as they were. A print that waits is taken now,
        /// before the change runs, as the part was made; one that cannot be taken leaves the part
        /// to be saved as any object is.</summary>
        private static void Touch(object part, Persistence.Print print)
        {
            if (print.Entered) return;
            if (!print.Taken)
            {
                try
                {
                    print.TakeFrom(Persistence.PrintOf(part, null, null));
                }
                catch (Exception)
                {
                    Forget(part);
                    return;
                }
            }
            print.Entered = true;
        }

        private static readonly Func<object, bool> Set = SetAlone;

        /// <summary>A plain setter of a scalar (see <see cref="Setter"/>) changes one field of its
        /// object. Where every holder of that object is known, up to an object that stands on its own
        /// (of a [Shared] type, which a print names and never takes as a part's own), each part made
        /// on read among them is marked as a change called on it would mark it (see
        /// <see cref="Touch"/>), and no other part can hold the field: the change needs no count and
        /// no print of the other parts. The holders are climbed
        /// through the links that say where an object lies (see <see cref="Decks.Up"/>), and each is
        /// taken only where it holds the object below it itself, in a field of its own or an item of
        /// a list or array in one (which a [Shared] field is not); where a link says nothing, or names
        /// an object that does not hold the one below (a table format's fill lies with the table, but
        /// the format holds it), the change is counted as any other.</summary>
        private static bool SetAlone(object target)
        {
            // A group's position and size are those of the shapes in it, which its setters move.
            if (target is GroupShape) return false;
            bool alone = HoldersMarked(target);
            if (alone) Audit.Setting(target);
            return alone;
        }

        private static bool HoldersMarked(object target)
        {
            var form = Persistence.FormOf(target.GetType());
            for (int climbed = 0; climbed < Decks.MaxClimb; climbed++)
            {
                if (form.MadeOnRead && PrintOf(target) is { } print) Touch(target, print);
                if (form.Shared) return true;
                object holder = Decks.Up(target);
                if (holder == null) return false;
                var holderForm = Persistence.FormOf(holder.GetType());
                if (!Owners.Holds(holderForm, holder, target)) return false;
                (target, form) = (holder, holderForm);
            }
            return false;
        }

        /// <summary>Takes the prints of the parts that reads made since the last change began: as
        /// they are now, which is as they were made. A part whose print cannot be taken is saved
        /// as any object is.</summary>
        private static void TakeWaitingPrints()
        {
            GCHandle[] parts;
            int count;
            lock (Gate) (parts, count, waiting, waitingCount) = (waiting, waitingCount, new GCHandle[16], 0);
            for (int i = 0; i < count; i++)
            {
                GCHandle handle = parts[i];
                object part = handle.Target;
                handle.Free();
                if (part == null) continue;
                var print = PrintOf(part);
                if (print == null || print.Entered) continue;
                try
                {
                    if (!print.Taken) print.TakeFrom(Persistence.PrintOf(part, null, null));
                    else Audit.Check(part, print);
                }
                catch (Exception)
                {
                    Forget(part);
                }
            }
        }

        /// <summary>
        /// What a test build checks of the rule that reads change nothing (off unless a test turns it
        /// on): each part made on read takes its print when made, as well as when the next change
        /// begins, and the two must be the same; and the parts taken are listed, so that a test can
        /// ask which of them changed since. It checks too that a setter taken as landing in its
        /// object alone (see <see cref="SetAlone"/>) changed no part it did not mark.
        /// </summary>
        internal static partial class Audit
        {
            /// <summary>Turning the audit on or off empties the list of parts taken and of faults:
            /// what a test left there (it need not ask) reaches no later test, nor costs it a look.</summary>
            internal static bool On
            {
                get => on;
                set
                {
                    on = value;
                    Changes.Landed = value ? SetterLanded : null;
                    lock (Parts)
                    {
                        Parts.Clear();
                        Interlocked.Increment(ref era);
                    }
                    lock (Faults) Faults.Clear();
                    (waiting, running) = (null, false);
                }
            }

            private static bool on;
            private static readonly Action SetterLanded = Landed;

            /// <summary>The check of the setters taken as landing alone that ran last on this thread,
            /// one after the other on one object, which waits (see <see cref="Setting"/>), or null.</summary>
            [ThreadStatic] private static SettersCheck waiting;

            /// <summary>Whether such a setter runs on this thread.</summary>
            [ThreadStatic] private static bool running;

            /// <summary>The last check run on this thread: see <see cref="Setting"/>.</summary>
            [ThreadStatic] private static SettersCheck last;
            private static long settings;

            /// <summary>Counts the times the audit was turned on or off and the list of parts taken
            /// emptied: a place in the list names the same part within one era only.</summary>
            private static long era;

            /// <summary>The check of the setters of one object: while it waits, the parts it compares;
            /// once run, which of them it found as made.</summary>
            private sealed partial class SettersCheck
            {
                /// <summary>The number of its last setter, among those the audit saw begin on any
                /// thread, the era it began in and the count of changes when its first setter began.</summary>
                internal long Setting, Era, Count;
                internal object Target;
                /// <summary>How many parts were taken when the first setter began.</summary>
                internal int Taken;
                /// <summary>The parts taken that were as made then, with their places in the list.</summary>
                internal List<(int At, object Part)> Found;
                /// <summary>Once run, by place in the list of parts taken: whether the part was as
                /// made once the setters ran.</summary>
                internal bool[] AsMade;
            }

            /// <summary>
            /// Before such a setter runs: which parts taken are as made, to be compared once it ran.
            /// <para>Setters of one object one after the other share one check, run once the last of
            /// them ran: they take the same object alone, so they mark the same parts (see
            /// <see cref="SetAlone"/>), and a part that one of them changed without marking it is
            /// changed still when the check runs. The check waits while nothing else runs between
            /// them: no setter of another object and no change counted, on any thread, and no part
            /// taken (which the setters after it must leave as made). It runs before anything else
            /// that the audit sees: a setter of another object, a change counted (unless one such
            /// setter calls it), or a test asking for the faults.</para>
            /// <para>Each part's print is compared, but where only reads ran since the last check on
            /// this thread (no other setter began on any thread, and no change was counted), a part
            /// it found as made then is as made still, since a read changes nothing (and should one
            /// change it, this check finds the part changed): objects set one after the other cost
            /// one comparison of the parts each, not two.</para>
            /// </summary>
            internal static void Setting(object target)
            {
                if (!On) return;
                long number = Interlocked.Increment(ref settings), now = Interlocked.Read(ref era), count = Changes.Count;
                if (waiting is { } known)
                {
                    if (ReferenceEquals(known.Target, target) && known.Setting == number - 1 && known.Era == now &&
                        known.Count == count && known.Taken == TakenCount)
                    {
                        (known.Setting, running) = (number, true);
                        return;
                    }
                    Compare();
                }
                bool[] found = last is { AsMade: { } asMade } && last.Setting == number - 1 && last.Era == now &&
                               last.Count == count ? asMade : null;
                var next = new SettersCheck { Target = target, Setting = number, Era = now, Count = count, Found = new List<(int, object)>() };
                lock (Parts)
                {
                    for (int at = 0; at < Parts.Count; at++)
                        if (Parts[at].TryGetTarget(out object part) && PrintOf(part) is { Taken: true, Entered: false } print &&
                            (found != null && at < found.Length && found[at] || Persistence.PrintIs(part, print)))
                            next.Found.Add((at, part));
                    next.Taken = Parts.Count;
                }
                (waiting, running) = (next, true);
            }

            private static int TakenCount
            {
                get
                {
                    lock (Parts) return Parts.Count;
                }
            }

            /// <summary>Once such a setter ran: its check waits for what comes next.</summary>
            private static void Landed() => running = false;

            /// <summary>A change that is counted begins: the check that waits runs first, unless a
            /// setter taken as landing alone calls the change.</summary>
            internal static void Entering()
            {
                if (on && !running) Compare();
            }

            /// <summary>Runs the check that waits: each part found as made is as made still, or marked
            /// as changed. One of an earlier era is dropped.</summary>
            private static void Compare()
            {
                if (waiting is not { } known) return;
                waiting = null;
                if (known.Era != Interlocked.Read(ref era)) return;
                var found = new bool[known.Found.Count > 0 ? known.Found[known.Found.Count - 1].At + 1 : 0];
                foreach (var (at, part) in known.Found)
                    if (PrintOf(part) is { Taken: true, Entered: false } print)
                    {
                        if (Persistence.PrintIs(part, print)) found[at] = true;
                        else lock (Faults) Faults.Add(part.GetType().Name + " changed by a setter taken as landing in its object alone");
                    }
                known.AsMade = found;
                known.Found = null;
                known.Target = null;
                last = known;
            }

            private static readonly List<WeakReference<object>> Parts = new List<WeakReference<object>>();
            private static readonly List<string> Faults = new List<string>();

            internal static void Taken(object part)
            {
                if (!On) return;
                lock (Parts) Parts.Add(new WeakReference<object>(part));
            }

            internal static void Check(object part, Persistence.Print print)
            {
                if (On && !Persistence.PrintIs(part, print))
                    lock (Faults) Faults.Add(part.GetType().Name + " changed after it was made on read, before a change began");
            }

            /// <summary>The faults met when prints were taken or a setter landed since the audit was
            /// turned on or last asked; the list is emptied.</summary>
            internal static List<string> Faulted()
            {
                Compare();
                lock (Faults)
                {
                    var found = new List<string>(Faults);
                    Faults.Clear();
                    return found;
                }
            }

            /// <summary>The parts taken whose print changed since, that no change called on them or on
            /// what they hold marked and no save found changed yet, and the faults met when prints
            /// were taken; both lists are emptied.</summary>
            internal static List<string> Changed()
            {
                var found = Faulted();
                lock (Parts)
                {
                    foreach (var weak in Parts)
                        if (weak.TryGetTarget(out object part) && PrintOf(part) is { Taken: true, Entered: false } print &&
                            !Persistence.PrintIs(part, print))
                            found.Add(part.GetType().Name + " changed since it was made on read");
                    Parts.Clear();
                    Interlocked.Increment(ref era);
                }
                return found;
            }
        }

        /// <summary>A part that keeps its print itself (the format objects, a text frame: the parts
        /// most often made on read), which a save then finds without a look-up in the table.</summary>
        internal interface IPrinted
        {
            Persistence.Print Print { get; set; }
        }

        /// <summary>The print of a part made on read that no save has found changed, or null.</summary>
        internal static Persistence.Print PrintOf(object value) =>
            value is IPrinted printed ? printed.Print : Prints.TryGetValue(value, out Persistence.Print print) ? print : null;

        private static void Forget(object part)
        {
            if (part is IPrinted printed) printed.Print = null;
            else Prints.Remove(part);
        }

        /// <summary>A setter or an item store of a change put the value in a field or list of its
        /// target: a part made on read put there is held by two objects (its maker and the target)
        /// and is saved as any object is, so that both still hold one object after a load. Called
        /// once the value is stored, within the change, so that the parts whose prints waited took
        /// them as they were.</summary>
        internal static void Stored(object value)
        {
            if (value != null && PrintOf(value) != null) Forget(value);
        }

        /// <summary>Whether the object is a part made on read that no save has found changed yet.</summary>
        internal static bool Pending(object value) => PrintOf(value) != null;

        /// <summary>What one save knows of the parts made on read it met: whether each is still as
        /// made, and the objects it owns (itself, and those a save of it would write).</summary>
        [NoLongerSaved("Check.changed")]
        internal sealed partial class Check
        {
            private readonly Dictionary<object, object[]> asMade = new Dictionary<object, object[]>(ReferenceEqualityComparer.Instance);
            /// <summary>What a part checked alone owns and holds, gathered anew for each.</summary>
            private readonly List<object> ownScratch = new List<object>(), underScratch = new List<object>();
            /// <summary>The count of changes when the check began.</summary>
            private readonly long now = Changes.Count;
            /// <summary>Whether a part found as made at this count is as made still: not while a
            /// change runs (it may have set the part), nor where the caller asks for every print.</summary>
            private readonly bool trustCount;

            /// <summary>The number of the root whose graph a save writes (0 for a check of no save).</summary>
            private readonly long root;

            private static readonly ConditionalWeakTable<object, object> Roots = new ConditionalWeakTable<object, object>();
            private static long roots;

            /// <param name="everyPrint">Compares every part's print, also that of a part found as
            /// made since the last change (a copy asks this, and a test).</param>
            internal Check(bool everyPrint = false) => trustCount = !everyPrint && !Changes.Running;

            /// <summary>The check of a save of the graph that the root reaches.</summary>
            internal Check(object root) : this() =>
                this.root = (long)Roots.GetValue(root, _ => Interlocked.Increment(ref roots));

            /// <summary>Whether a save of this root at this count left the part out, none of whose
            /// objects it wrote (see <see cref="Persistence.Print.Whole"/>).</summary>
            internal bool TakesWhole(Persistence.Print print) => trustCount && print.Whole == now && print.WholeOf == root;

            /// <summary>Takes the part as left out whole by a save of this root at this count.</summary>
            internal void LeftOutWhole(object part)
            {
                if (trustCount && PrintOf(part) is { } print) (print.Whole, print.WholeOf) = (now, root);
            }

            /// <summary>Whether the part is known as made with no walk: its print waits for the next
            /// change (none began since the part was made), or it was found as made at this count.</summary>
            private bool Known(Persistence.Print print) =>
                !print.Entered && (!print.Taken || trustCount && print.Verified == now);

            /// <summary>Whether the value is a part made on read and as it was made; the objects it
            /// owns, if so. A part is as made where its print is the one it was made with and every
            /// part made on read under it (which its print leaves unsaid) is as made too; these are
            /// checked one after the other, not within one another, so parts nest to any depth. A
            /// part made or found as made since the last change (see <see cref="Known"/>) is as made
            /// still and costs no walk. One found as made owns what it owned when found (a change
            /// since may have named any of those from elsewhere, which the caller checks); one made
            /// since the last change owns no object that anything else could name (only a change
            /// names one), and `owned` is null.</summary>
            internal bool AsMade(object value, out object[] owned)
            {
                owned = null;
                if (value == null) return false;
                if (asMade.TryGetValue(value, out owned)) return true;
                var known = PrintOf(value);
                if (known == null) return false;
                if (Known(known))
                {
                    owned = known.Taken ? known.Owned : null;
                    if (owned != null) asMade[value] = owned;
                    return true;
                }
                ownScratch.Clear();
                underScratch.Clear();
                if (!Printed(value, ownScratch, underScratch))
                {
                    Forget(value);
                    return false;
                }
                if (underScratch.Count == 0)
                {
                    // Most parts hold no part made on read: one that holds none is checked alone.
                    owned = Found(value, ownScratch.ToArray());
                    return true;
                }
                var found = new Dictionary<object, (List<object> Own, List<object> Under)>(ReferenceEqualityComparer.Instance);
                var above = new Dictionary<object, object>(ReferenceEqualityComparer.Instance);
                var order = new List<object>();
                var pending = new Stack<object>();
                for (object part = value; part != null; part = Next(pending, found))
                {
                    var own = part == value ? new List<object>(ownScratch) : new List<object>();
                    var under = part == value ? new List<object>(underScratch) : new List<object>();
                    if (part != value && !Printed(part, own, under))
                    {
                        // The part is changed, and so is each part above it, which a save writes
                        // with the part in it.
                        for (object at = part; at != null; at = above.GetValueOrDefault(at)) Forget(at);
                        return false;
                    }
                    found.Add(part, (own, under));
                    order.Add(part);
                    foreach (object inner in under)
                    {
                        above.TryAdd(inner, part);
                        pending.Push(inner);
                    }
                }
                // Inner parts come after outer ones in the order: what each owns is gathered inside out.
                for (int i = order.Count - 1; i >= 0; i--)
                {
                    var (own, under) = found[order[i]];
                    foreach (object inner in under)
                        if (asMade.TryGetValue(inner, out object[] its) || AsMade(inner, out its) && its != null) own.AddRange(its);
                        else own.Add(inner);
                    Found(order[i], own.ToArray());
                }
                owned = asMade[value];
                return true;
            }

            /// <summary>Whether the part is as made by its own print, which puts in `own` and `under`
            /// what it owns and the parts made on read it holds.</summary>
            private static bool Printed(object part, List<object> own, List<object> under) =>
                PrintOf(part) is { } made && Persistence.PrintIs(part, made, own, under);

            /// <summary>The next part under those found that is not known as made, or null.</summary>
            private object Next(Stack<object> pending, Dictionary<object, (List<object>, List<object>)> found)
            {
                while (pending.Count > 0)
                {
                    object part = pending.Pop();
                    if (!asMade.ContainsKey(part) && !found.ContainsKey(part) && !(PrintOf(part) is { } seen && Known(seen))) return part;
                }
                return null;
            }

            /// <summary>Takes the part as found as made at this count, owning the objects given.</summary>
            private object[] Found(object part, object[] owned)
            {
                asMade[part] = owned;
                if (PrintOf(part) is { } print) (print.Verified, print.Owned, print.Entered) = (now, owned, false);
                return owned;
            }
        }
    }
}
