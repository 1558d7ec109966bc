using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// On a field: the field holds a part that its holder makes on the first read of it, with
    /// `field ??= MadeOnRead.Made(() => new Part(...))`. A save writes the field as null while the
    /// part is as it was made (see <see cref="MadeOnRead"/>), and a load leaves it null, so that the
    /// holder makes the part anew: reading never changes what a save writes. A copy copies the part
    /// as it copies any other.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class MadeOnReadAttribute : Attribute { }

    /// <summary>
    /// The parts made on a read, each with a twin: a second part made the same way at the same time,
    /// which nothing else reaches. A part is still as made while it and its twin have the same
    /// values and what they link to is the same object, or an object of their own that is alike in
    /// turn; the walk that compares them ends where both link to one object (their holder, a page),
    /// so it costs what the part made holds, not what it lies in. Once a part is found changed it is
    /// saved as any object is, also should it come back to what it was. The table holds its parts
    /// weakly and lies outside the model, so it is neither saved nor copied.
    /// </summary>
    internal static class MadeOnRead
    {
        private static readonly ConditionalWeakTable<object, object> Twins = new ConditionalWeakTable<object, object>();

        /// <summary>Makes the part that a read of its holder's field makes, and its twin.</summary>
        internal static T Made<T>(Func<T> make) where T : class
        {
            T part = make();
            if (part != null) Twins.AddOrUpdate(part, make());
            return part;
        }

        /// <summary>What one save knows of the parts made on read it met: whether each is still as made,
        /// and the objects it owns (itself, and those a save of it would write).</summary>
        internal sealed class Check
        {
            private readonly Dictionary<object, object[]> asMade = new Dictionary<object, object[]>(ReferenceEqualityComparer.Instance);
            private readonly HashSet<object> changed = new HashSet<object>(ReferenceEqualityComparer.Instance);

            /// <summary>Whether the value is a part made on read and as it was made; the objects it
            /// owns, if so.</summary>
            internal bool AsMade(object value, out object[] owned)
            {
                owned = null;
                if (value == null || changed.Contains(value)) return false;
                if (asMade.TryGetValue(value, out owned)) return true;
                if (!Twins.TryGetValue(value, out object twin)) return false;
                // Marked first, so that a part that the walk meets again inside itself counts as changed.
                changed.Add(value);
                var walk = new Comparison(this);
                if (!walk.Alike(value, twin))
                {
                    Twins.Remove(value);
                    return false;
                }
                changed.Remove(value);
                asMade.Add(value, owned = walk.Owned.ToArray());
                return true;
            }
        }

        /// <summary>
        /// Compares a part with its twin as a save would write them (see <see cref="Persistence"/>):
        /// field by field and item by item, the objects of each side paired one to one. A [Shared]
        /// field, or an object of a [Shared] type, is alike where both name the same object or objects
        /// paired by the rest of the walk (the part itself, one of its own); a
        /// field made on read that the twin never made is alike where the part's is null or as made.
        /// </summary>
        private sealed class Comparison
        {
            private readonly Check check;
            private readonly Dictionary<object, object> twinOf = new Dictionary<object, object>(ReferenceEqualityComparer.Instance);
            private readonly HashSet<object> paired = new HashSet<object>(ReferenceEqualityComparer.Instance);
            /// <summary>The pairs whose bodies are still to be compared, each as its twin, then its part.</summary>
            private readonly Stack<object> pending = new Stack<object>();
            /// <summary>The links that name another object on each side, alike if those two are paired.</summary>
            private readonly List<(object Part, object Twin)> links = new List<(object, object)>();
            /// <summary>The objects of the part's side that a save of it would write.</summary>
            internal readonly List<object> Owned = new List<object>();

            internal Comparison(Check check) => this.check = check;

            internal bool Alike(object part, object twin)
            {
                if (part.GetType() != twin.GetType()) return false;
                Pair(part, twin);
                while (pending.Count > 0)
                    if (!Bodies(pending.Pop(), pending.Pop())) return false;
                foreach (var (a, b) in links)
                    if (!twinOf.TryGetValue(a, out object paired) || !ReferenceEquals(paired, b)) return false;
                return true;
            }

            private void Pair(object a, object b)
            {
                twinOf.Add(a, b);
                paired.Add(b);
                Owned.Add(a);
                pending.Push(b);
                pending.Push(a);
            }

            private bool Bodies(object a, object b)
            {
                var form = Persistence.FormOf(a.GetType());
                switch (form.Kind)
                {
                    case Persistence.Kind.Map:
                        var leftMap = (IDictionary)a;
                        var rightMap = (IDictionary)b;
                        if (leftMap.Count != rightMap.Count) return false;
                        var rightEntries = rightMap.GetEnumerator();
                        foreach (DictionaryEntry entry in leftMap)
                        {
                            rightEntries.MoveNext();
                            if (!Slot(form.Key, entry.Key, rightEntries.Key, false, false) ||
                                !Slot(form.Item, entry.Value, rightEntries.Value, false, false)) return false;
                        }
                        return true;
                    case Persistence.Kind.Array:
                    case Persistence.Kind.List:
                    case Persistence.Kind.Set:
                        var leftItems = (ICollection)a;
                        var rightItems = (ICollection)b;
                        if (leftItems.Count != rightItems.Count) return false;
                        var rightItem = rightItems.GetEnumerator();
                        foreach (object item in leftItems)
                        {
                            rightItem.MoveNext();
                            if (!Slot(form.Item, item, rightItem.Current, false, false)) return false;
                        }
                        return true;
                    default:
                        for (int i = 0; i < form.Fields.Length; i++)
                            if (!Slot(form.Fields[i].FieldType, form.Fields[i].GetValue(a), form.Fields[i].GetValue(b),
                                      form.SharedFields[i], form.OnReadFields[i])) return false;
                        return true;
                }
            }

            private bool Slot(Type declared, object a, object b, bool shared, bool onRead)
            {
                if (declared.IsValueType) return Values(declared, a, b);
                if (onRead && b == null)
                {
                    if (a == null) return true;
                    if (!check.AsMade(a, out object[] its)) return false;
                    Owned.AddRange(its);
                    return true;
                }
                if (ReferenceEquals(a, b)) return true;
                if (a == null || b == null || a.GetType() != b.GetType()) return false;
                var form = Persistence.FormOf(a.GetType());
                if (!form.Kept) return true;
                if (a is string text) return text == (string)b;
                if (a.GetType().IsValueType) return Values(a.GetType(), a, b);
                if (shared || form.Shared)
                {
                    links.Add((a, b));
                    return true;
                }
                if (twinOf.TryGetValue(a, out object before)) return ReferenceEquals(before, b);
                if (paired.Contains(b)) return false;
                Pair(a, b);
                return true;
            }

            private bool Values(Type type, object a, object b)
            {
                var form = Persistence.FormOf(type);
                switch (form.Kind)
                {
                    case Persistence.Kind.Scalar:
                        return Equals(a, b);
                    case Persistence.Kind.Nullable:
                        if (a == null || b == null) return a == b;
                        return Values(form.Item, a, b);
                    default:
                        foreach (FieldInfo field in form.Fields)
                            if (!Slot(field.FieldType, field.GetValue(a), field.GetValue(b), false, false)) return false;
                        return true;
                }
            }
        }
    }
}
