using System;
using System.Collections;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;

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
    /// (given another since) counts for nothing.
    /// </summary>
    internal static class HeldAlso
    {
        private static readonly ConditionalWeakTable<object, List<WeakReference<object>>> Others =
            new ConditionalWeakTable<object, List<WeakReference<object>>>();

        /// <summary>Whether any value was ever given to a second holder: until then no climb asks.</summary>
        private static volatile bool any;

        /// <summary>How deep the climbs of holders go that asked of the holders of another: a chain of
        /// values held by one another's holders ends there.</summary>
        [ThreadStatic] private static int asking;

        private const int MaxAsking = 8;

        internal static bool Any => any;

        /// <summary>Remembers that the holder holds the part too, where the part is content (a
        /// place is only linked to, see <see cref="Links"/>) and names another as its owner.</summary>
        internal static void Stored(object holder, object value)
        {
            if (holder == null || value is not IPart { Owner: { } owner } || ReferenceEquals(owner, holder) ||
                Links.IsPlace(value.GetType()))
                return;
            var others = Others.GetValue(value, _ => new List<WeakReference<object>>());
            lock (others)
            {
                foreach (var other in others)
                    if (other.TryGetTarget(out object known) && ReferenceEquals(known, holder)) return;
                others.RemoveAll(other => !other.TryGetTarget(out _));
                others.Add(new WeakReference<object>(holder));
            }
            any = true;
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

        /// <summary>The holders of the value besides its owner that live and still hold it.</summary>
        internal static IEnumerable<object> HoldersOf(object value)
        {
            if (!any || !Others.TryGetValue(value, out var others)) yield break;
            object[] holders;
            lock (others)
            {
                holders = new object[others.Count];
                for (int i = 0; i < holders.Length; i++) others[i].TryGetTarget(out holders[i]);
            }
            foreach (object holder in holders)
                if (holder != null && Holds(holder, value)) yield return holder;
        }

        private static readonly ConcurrentDictionary<Type, FieldInfo[]> FieldsOf = new ConcurrentDictionary<Type, FieldInfo[]>();

        /// <summary>Whether the holder holds the value in a field of its own that holds content (not
        /// a link), or as an item.</summary>
        private static bool Holds(object holder, object value)
        {
            foreach (var field in FieldsOf.GetOrAdd(holder.GetType(), ReferenceFields))
                if (ReferenceEquals(field.GetValue(holder), value)) return true;
            if (holder is IEnumerable items and not string)
                foreach (object item in items)
                    if (ReferenceEquals(item, value)) return true;
            return false;
        }

        private static FieldInfo[] ReferenceFields(Type type)
        {
            var found = new List<FieldInfo>();
            for (var at = type; at != null && at != typeof(object); at = at.BaseType)
                foreach (var field in at.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly))
                    if (!field.FieldType.IsValueType && field.FieldType != typeof(string) && !Links.Of(field)) found.Add(field);
            return found.ToArray();
        }
    }
}
