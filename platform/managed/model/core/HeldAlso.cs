using System;
using System.Collections;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Threading;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The holders of a value besides the one it names as its owner: a change of the same deck
    /// may give a value that one object holds to another (a shape's hyperlink to a second shape, a
    /// run's format to a math text), and the two then hold one value. While the one it names lies
    /// in the deck, the value lies there with it; once that one goes (a shape taken off its page, a
    /// run removed), the value lies where another holder that still holds it lies (see
    /// <see cref="Decks.Where"/>), and a save names that holder as its owner. Kept beside the value,
    /// out of the saved form: the holders are held weakly, and one that no longer holds the value
    /// (given another since) counts for nothing. The value keeps alive the deck it lay in as a
    /// holder there first held it as a second one, so that a holder of that deck is never gone
    /// before the value while the deck still holds it, whether Python let go of the deck or not.
    /// </summary>
    internal static class HeldAlso
    {
        /// <summary>The holders of each value, in the order they were first given it. A store adds to
        /// the end, or nothing where the last holder is given the value again; a list that is full
        /// is not grown but followed by one twice the size of what it keeps, without the holders
        /// gone and with each holder once, where it came first. So a store costs the same however
        /// many hold the value, and a list that a reader took changes only past the count it read.
        /// The holders before `First` no longer held the value when a reader passed them, while none
        /// before them did: a look starts after them, so that holders given other values first to
        /// last cost each look nothing (one given the value again is added again, at the end).
        ///
        /// `Laid` is the deck the value lay in when a holder there first held it as a second one:
        /// the value keeps that deck alive. So while anything holds the value (a holder taken out of
        /// the deck, which Python keeps), the holders the deck still has are there to be asked,
        /// whether Python let go of the deck or not, and what a value becomes never hangs on when
        /// the collector runs. A deck that takes the value in as it is, from no deck, forgets it (see
        /// <see cref="Intake"/>). (One table for all a value keeps, so that the collector follows one
        /// entry a value, not one a table.)</summary>
        private static readonly ConditionalWeakTable<object, StrongBox<(List<WeakReference<object>> List, int First, IPresentation Laid)>> Others = new();

        private const int FewHolders = 4;

        /// <summary>The types of the values ever given to a second holder, and their count: a look
        /// for a value's other holders asks first whether its type is among them, and a copy asks
        /// it of each part it makes, read again only once the count grew.</summary>
        private static readonly ConcurrentDictionary<Type, bool> TypesHeld = new ConcurrentDictionary<Type, bool>();
        private static int typesHeld;

        /// <summary>Whether any value was ever given to a second holder: until then no climb asks.</summary>
        private static volatile bool any;

        /// <summary>How deep the climbs of holders go that asked of the holders of another: a chain of
        /// values held by one another's holders ends there.</summary>
        [ThreadStatic] private static int asking;

        private const int MaxAsking = 8;

        internal static bool Any => any;

        /// <summary>Remembers that the holder holds the part too, where the part is content (a
        /// place is only linked to, see <see cref="Links"/>) and names another as its owner. A part
        /// whose owner let it go (gave another value its place, with no other holder to hand it to)
        /// is the holder's own from now on: it lies where it is held, not where its old owner goes.
        /// `deck` is where the holder lies, where a copy knows it before the holder is put there.</summary>
        internal static void Stored(object holder, object value, IPresentation deck = null)
        {
            if (holder == null || value is not IPart { Owner: { } owner } part || ReferenceEquals(owner, holder) ||
                Links.IsPlace(value.GetType()) || Between(holder, owner, value))
                return;
            if (Owners.CanHold(owner, value) && !Owners.Holds(owner, value))
            {
                part.Owner = holder;
                return;
            }
            Record(holder, value, deck);
        }

        /// <summary>Adds the holder to the value's holders (see <see cref="Stored"/>, which asks first
        /// whether it is a second one), where it lies in `deck` (null: where it lies is looked up).</summary>
        private static void Record(object holder, object value, IPresentation deck = null)
        {
            if (!Others.TryGetValue(value, out var others))
            {
                others = Others.GetValue(value, _ => new StrongBox<(List<WeakReference<object>>, int, IPresentation)>(
                    (new List<WeakReference<object>>(FewHolders), 0, null)));
                if (TypesHeld.TryAdd(value.GetType(), true)) Interlocked.Increment(ref typesHeld);
            }
            // (A reference is read whole: the deck is looked up only where none is kept yet.)
            IPresentation laid = Volatile.Read(ref others.Value.Laid) ?? deck ?? Decks.Where(holder).Deck;
            lock (others)
            {
                others.Value.Laid ??= laid;
                var holders = others.Value.List;
                if (holders.Count > others.Value.First && holders[^1].TryGetTarget(out object last) && ReferenceEquals(last, holder)) return;
                if (holders.Count == holders.Capacity)
                {
                    others.Value.List = holders = Kept(holders, others.Value.First);
                    others.Value.First = 0;
                }
                holders.Add(new WeakReference<object>(holder));
            }
            any = true;
        }

        /// <summary>Whether the holder lies on the owner's own way to the part: the owner holds the part
        /// through the holder, not in a field of its own (an axis's fill, which the axis's format holds
        /// and which names the axis as its owner), so the holder is no second one.</summary>
        private static bool Between(object holder, object owner, object part)
        {
            object at = Decks.Up(holder);
            for (int climbed = 0; at != null && climbed < Decks.MaxClimb; climbed++, at = Decks.Up(at))
                if (ReferenceEquals(at, owner)) return !Owners.Holds(owner, part);
            return false;
        }

        /// <summary>Once the owner that the part names holds it no more (given another in its place):
        /// a holder in a deck that still holds it is its owner from now on, so that the part lies
        /// where it is held. Held by none there, it names no owner: it lies in no deck, on its own,
        /// as an item taken out of a collection does, and what under it another holder holds lies
        /// with that one, not wherever its old owner goes. A holder that lies in no deck is not
        /// asked: whether one that nothing reaches is still there is the collector's to say, and
        /// what the part is must not hang on that (a copy of such a holder, or a deck that takes
        /// it, takes the part as the holder's own).</summary>
        internal static void Released(object owner, object part)
        {
            if (part is not IPart { Owner: { } named } held || !ReferenceEquals(named, owner)) return;
            if (any && Holder(part, out _) is { } other) held.Owner = other;
            else if (!Owners.Holds(owner, part)) held.Owner = null;
        }

        /// <summary>As <see cref="Released"/>, where the caller knows that the owner holds the part no
        /// more (a list that held it once let it go): the owner is not asked.</summary>
        internal static void Let(object owner, object part)
        {
            if (part is not IPart { Owner: { } named } held || !ReferenceEquals(named, owner)) return;
            held.Owner = any && Holder(part, out _) is { } other ? other : null;
        }

        /// <summary>Whether the value keeps alive a deck it lay in.</summary>
        internal static bool Laid(object value) =>
            any && Others.TryGetValue(value, out var others) && Volatile.Read(ref others.Value.Laid) != null;

        /// <summary>A deck took the value in as it is, from no deck: the deck it lay in before is
        /// kept alive by it no more.</summary>
        internal static void TakenIn(object value)
        {
            if (Others.TryGetValue(value, out var others))
                lock (others) others.Value.Laid = null;
        }

        /// <summary>Whether a value of the type was ever given to a second holder. `told` keeps the
        /// answer last given for the type (in its lowest bit) with the count of such types then, and
        /// is read again only where that count grew.</summary>
        internal static bool EverHeldTwice(Type type, ref int told)
        {
            int count = Volatile.Read(ref typesHeld), last = told;
            if (last >> 1 != count) told = last = count << 1 | (TypesHeld.ContainsKey(type) ? 1 : 0);
            return (last & 1) != 0;
        }

        /// <summary>Tells, for each object of a loaded graph, the parts that it holds as a second
        /// holder, in its fields or as the items of a list of the model (see <see cref="SecondHeld"/>,
        /// as a copy tells them): a value that two holders held when the deck was
        /// saved is held by both again.</summary>
        internal static void Loaded(List<object> objects)
        {
            if (objects.Count == 0) return;
            IPresentation deck = objects[0] as IPresentation ?? Decks.Where(objects[0]).Deck;
            object[] buffer = null;
            Type last = null;
            Form form = null;
            var parts = new List<object>();
            foreach (object loaded in objects)
            {
                if (loaded.GetType() != last) form = Intake.Looked(last = loaded.GetType());
                SecondHeld(loaded, form, parts, ref buffer, items: true);
                foreach (object part in parts) Record(loaded, part, deck);
                parts.Clear();
            }
        }

        /// <summary>Adds to `parts` what the object (of the form given) holds as a second holder: the
        /// parts in its fields that a change can set which name another as their owner, other than
        /// one that the owner holds through the object (see <see cref="Between"/>); with `items`, the
        /// items of a list of the model that name another (a math block two paragraphs hold). With
        /// `unowned`, a part that names no owner too: one its owner let go while the object held it
        /// as well (see <see cref="Released"/>).</summary>
        internal static void SecondHeld(object holder, Form form, List<object> parts, ref object[] buffer, bool items = false,
                                        bool unowned = false)
        {
            if (items && holder is IList list and not Array && ModelType(holder.GetType()))
                for (int i = 0, count = list.Count; i < count; i++)
                    if (list[i] is IPart item && Second(holder, item, unowned))
                        parts.Add(item);
            if (form.Kind != Kind.Fields || !form.HoldsParts || !form.HoldsPart(holder)) return;
            FieldInfo[] fields = form.LookedFields;
            if (buffer == null || buffer.Length < fields.Length) buffer = new object[Math.Max(16, 2 * fields.Length)];
            form.LookedRead(holder, buffer);
            for (int i = 0; i < fields.Length; i++)
            {
                object held = buffer[i];
                buffer[i] = null;
                if (form.LookedParts[i] && held is IPart part && !Links.IsPlace(held.GetType()) && Second(holder, part, unowned))
                    parts.Add(held);
            }
        }

        /// <summary>Whether the holder holds the part as a second holder (see <see cref="SecondHeld"/>).</summary>
        private static bool Second(object holder, IPart part, bool unowned) => part.Owner is { } owner
            ? !ReferenceEquals(owner, holder) && !Between(holder, owner, part)
            : unowned;

        /// <summary>A new list of the holders from `first` on that live, each once where it came
        /// first, with room for as many again.</summary>
        private static List<WeakReference<object>> Kept(List<WeakReference<object>> holders, int first)
        {
            var seen = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var kept = new List<WeakReference<object>>();
            for (int i = first; i < holders.Count; i++)
                if (holders[i].TryGetTarget(out object known) && seen.Add(known)) kept.Add(holders[i]);
            kept.Capacity = Math.Max(FewHolders, 2 * kept.Count);
            return kept;
        }

        /// <summary>A holder that still holds the value, besides the one it names, and lies in a
        /// presentation, with where it lies; null where none does.</summary>
        internal static object Holder(object value, out Place place)
        {
            place = default;
            if (!any || asking >= MaxAsking) return null;
            asking++;
            try
            {
                foreach (object holder in HoldersOf(value))
                {
                    var at = Decks.Where(holder);
                    if (at.Lie == Lie.Deck)
                    {
                        place = at;
                        return holder;
                    }
                }
            }
            catch (InvalidOperationException)
            {
                // Holders that hold one another tell nothing.
            }
            finally
            {
                asking--;
            }
            return null;
        }

        /// <summary>Whether a value of the value's type was ever given to a second holder: only then
        /// may its holders be asked of at all (see <see cref="HoldersOf"/>).</summary>
        internal static bool MayBeHeldByOthers(object value) => any && TypesHeld.ContainsKey(value.GetType());

        /// <summary>Whether a holder besides its owner still holds the value, wherever it lies.</summary>
        internal static bool HeldByOthers(object value)
        {
            if (!MayBeHeldByOthers(value)) return false;
            foreach (object _ in HoldersOf(value)) return true;
            return false;
        }

        /// <summary>The holders of the value besides its owner that live and still hold it, in the
        /// order they were first given it (one given it again since another was may come again).
        /// They are read one by one: a holder met early costs no look at the others.</summary>
        internal static IEnumerable<object> HoldersOf(object value)
        {
            if (!any || !Others.TryGetValue(value, out var others)) yield break;
            List<WeakReference<object>> holders;
            int count, first;
            lock (others)
            {
                holders = others.Value.List;
                count = holders.Count;
                first = others.Value.First;
            }
            // (The holders passed that no longer hold the value, while none before them did.)
            bool leading = true;
            for (int i = first; i < count; i++)
            {
                WeakReference<object> other;
                lock (others) other = holders[i];
                if (other.TryGetTarget(out object holder) && Owners.Holds(holder, value))
                {
                    leading = false;
                    yield return holder;
                }
                else if (leading)
                    lock (others)
                        if (ReferenceEquals(others.Value.List, holders) && others.Value.First == i) others.Value.First = i + 1;
            }
        }
    }
}
