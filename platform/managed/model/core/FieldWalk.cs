using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The one walk over what objects hold, by the fields a save writes (see
    /// <see cref="Form.LookedFields"/>) and the items of their collections: each object once, depth
    /// first, an object's fields read in one call. The walk keeps the stack, the objects met and the
    /// switch over kinds; what a value is to the walk (a clip used, a link checked, content to go
    /// into, a value to replace) is the visitor's to say. The test build's looks for the clips a
    /// deck uses (MediaUses) and for its counts (Reach), and a deck's look into what it takes
    /// (Intake), are such visitors. (A ref struct,
    /// as its visitors are: no saved form ever holds a walk.)
    /// </summary>
    internal ref struct FieldWalk
    {
        internal interface IVisitor
        {
            /// <summary>Whether the walk has found what it looks for: it ends before the next object.</summary>
            bool Done { get; }

            /// <summary>A value, not null, that the holder (of the form given) holds: for an object
            /// or a struct, in its looked field `index` (`link` tells a link); for a list or an
            /// array, as its item `index`; for a set or a dictionary, as an item, key or value
            /// (`index` -1: it cannot be replaced in place). `owner` is the object of the model
            /// whose value the holder is (an object with fields is its own). Whether the walk goes
            /// into the value.</summary>
            bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner);
        }

        /// <summary>How many objects a walk tells apart by looking through those it met, before it
        /// puts them in its set: the walk of a shape or a run meets a few, and a look through them
        /// costs less than their hashes.</summary>
        private const int FewMet = 16;

        /// <summary>What the thread's last walk kept, once it ended (a walk begun on the way makes its own).</summary>
        [ThreadStatic] private static (Stack<(object, object)> Next, HashSet<object> Seen, object[] Few, object[] Buffer) spare;

        private readonly Stack<(object Value, object Owner)> next;
        private readonly HashSet<object> seen;
        private readonly object[] few;
        private object[] buffer;
        private int met;

        private FieldWalk((Stack<(object, object)> Next, HashSet<object> Seen, object[] Few, object[] Buffer) kept)
        {
            (next, seen, few, buffer) = kept;
            met = 0;
        }

        /// <summary>A walk with nothing met yet; <see cref="End"/> ends it.</summary>
        internal static FieldWalk Begin()
        {
            var kept = spare;
            spare = default;
            return new FieldWalk(kept.Next != null ? kept
                : (new Stack<(object, object)>(), new HashSet<object>(ReferenceEqualityComparer.Instance), new object[FewMet], new object[16]));
        }

        /// <summary>Ends the walk: what it met is forgotten, and the thread keeps its stack and sets
        /// for the next (those of one that met many are not kept).</summary>
        internal void End()
        {
            next.Clear();
            Array.Clear(buffer);
            Array.Clear(few, 0, Math.Min(met, FewMet));
            bool small = seen.Count <= 256 && buffer.Length <= 64;
            seen.Clear();
            met = 0;
            if (small) spare = (next, seen, few, buffer);
        }

        /// <summary>Adds a value to walk into, with the object of the model whose value it is: not
        /// one met already, a text, or a struct that holds no object.</summary>
        internal void Push(object value, object owner)
        {
            if (value == null || value is string) return;
            if (value.GetType().IsValueType && Intake.Looked(value.GetType()).LookedFields is null or { Length: 0 }) return;
            if (First(value)) next.Push((value, owner));
        }

        /// <summary>Whether the walk met the object (walked into it, or is to).</summary>
        internal readonly bool Met(object value)
        {
            for (int i = 0, count = Math.Min(met, FewMet); i < count; i++)
                if (ReferenceEquals(few[i], value)) return true;
            return met > FewMet && seen.Contains(value);
        }

        /// <summary>Walks into what was pushed, and what the visitor goes into from there, until
        /// nothing is left or the visitor is done.</summary>
        internal void Run<V>(ref V visitor) where V : IVisitor, allows ref struct
        {
            while (next.Count > 0 && !visitor.Done)
            {
                var (value, owner) = next.Pop();
                Form form = Intake.Looked(value.GetType());
                // (What holds no object has no looked fields or items.)
                if (!form.Kept || form.Flat) continue;
                switch (form.Kind)
                {
                    case Kind.Array or Kind.List or Kind.Set or Kind.Map when !form.LookedItems:
                        // Numbers, texts, bytes: nothing of the model.
                        break;
                    case Kind.Array:
                    case Kind.List:
                        // (By index: a list's enumerator would be boxed.)
                        var list = (IList)value;
                        for (int i = 0; i < list.Count; i++)
                            if (list[i] is { } item && visitor.Met(ref this, value, form, i, item, false, owner)) Push(item, owner);
                        break;
                    case Kind.Set:
                        foreach (object item in (IEnumerable)value)
                            if (item != null && visitor.Met(ref this, value, form, -1, item, false, owner)) Push(item, owner);
                        break;
                    case Kind.Map:
                        foreach (DictionaryEntry entry in (IDictionary)value)
                        {
                            if (visitor.Met(ref this, value, form, -1, entry.Key, false, owner)) Push(entry.Key, owner);
                            if (entry.Value != null && visitor.Met(ref this, value, form, -1, entry.Value, false, owner)) Push(entry.Value, owner);
                        }
                        break;
                    case Kind.Struct:
                    case Kind.Fields:
                        FieldInfo[] fields = form.LookedFields;
                        if (fields.Length == 0) break;
                        if (buffer.Length < fields.Length) buffer = new object[2 * fields.Length];
                        // All that the object's fields hold, read in one call; the slots are cleared
                        // as they are read, so that the buffer holds nothing once the walk goes on.
                        form.LookedRead(value, buffer);
                        object own = form.Kind == Kind.Fields ? value : owner;
                        bool[] links = form.LookedLinks;
                        // (A visitor that begins a walk of its own takes a buffer of its own.)
                        object[] read = buffer;
                        for (int i = 0; i < fields.Length; i++)
                        {
                            object held = read[i];
                            if (held == null) continue;
                            read[i] = null;
                            if (visitor.Met(ref this, value, form, i, held, links[i], own)) Push(held, own);
                        }
                        break;
                }
            }
        }

        /// <summary>Whether the walk meets the object for the first time.</summary>
        private bool First(object value)
        {
            if (met < FewMet)
            {
                for (int i = 0; i < met; i++)
                    if (ReferenceEquals(few[i], value)) return false;
                few[met++] = value;
                return true;
            }
            if (met == FewMet)
            {
                // Too many to look through: the set takes them.
                for (int i = 0; i < FewMet; i++) seen.Add(few[i]);
                met++;
            }
            return seen.Add(value);
        }
    }
}
