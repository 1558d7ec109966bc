using System;
using System.Collections;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Security.Cryptography;
using System.Threading;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// On a field: the field holds a part that its holder makes on the first read of it, with
    /// `field ??= MadeOnRead.Made(new Part(...))`. A save writes the field as null while the part is
    /// as it was made (see <see cref="MadeOnRead"/>), and a load leaves it null, so that the holder
    /// makes the part anew: reading never changes what a save writes. A copy copies the part as it
    /// copies any other.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field)]
    internal sealed class MadeOnReadAttribute : Attribute { }

    /// <summary>
    /// The parts made on a read, each with a sketch of what it was when it was made: a digest of its
    /// fields and of those of the objects it owns (as a save would write them: shared links and
    /// objects that stand on their own count by their identity, kept beside the digest, and a part
    /// of its own made on read and still as made counts as none). A part is still as made while its
    /// sketch is the one it was made with; once it is not, it is dropped from the table and saved as
    /// any object is from then on, also should it come back to what it was. The table holds its parts
    /// weakly and lies outside the model, so it is neither saved nor copied.
    /// </summary>
    internal static class MadeOnRead
    {
        private static readonly ConditionalWeakTable<object, Sketch> Fresh = new ConditionalWeakTable<object, Sketch>();

        /// <summary>Takes the part as made now by a read of its holder's field, and gives it back.</summary>
        internal static T Made<T>(T part) where T : class
        {
            if (part != null) Fresh.AddOrUpdate(part, new Sketcher(new Check()).Take(part).Sketch);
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
                if (!Fresh.TryGetValue(value, out Sketch made)) return false;
                // Marked first, so that a part that a walk meets again inside itself counts as changed.
                changed.Add(value);
                var (now, objects) = new Sketcher(this).Take(value);
                if (!now.Equals(made))
                {
                    Fresh.Remove(value);
                    return false;
                }
                changed.Remove(value);
                asMade.Add(value, owned = objects);
                return true;
            }
        }

        private sealed class Sketch
        {
            internal byte[] Digest;
            internal object[] Links;

            internal bool Equals(Sketch other) =>
                Digest.AsSpan().SequenceEqual(other.Digest) && Links.Length == other.Links.Length &&
                Links.Zip(other.Links).All(pair => ReferenceEquals(pair.First, pair.Second));
        }

        /// <summary>A number of each type met, for this process: sketches are compared, never kept.</summary>
        private static readonly ConcurrentDictionary<Type, int> TypeNumbers = new ConcurrentDictionary<Type, int>();

        private static int lastType;

        private static int NumberOf(Type type) => TypeNumbers.GetOrAdd(type, _ => Interlocked.Increment(ref lastType));

        /// <summary>
        /// Writes a sketch of an object and what it owns as a save writes a graph (see
        /// <see cref="Persistence"/>), with the types by number, into a digest; what it links to by a
        /// [Shared] field, and an object of a [Shared] type, is written by its place among the links.
        /// </summary>
        private sealed class Sketcher
        {
            private const byte Null = 0, Ref = 1, New = 2, Text = 3, Boxed = 4, Link = 5;

            private readonly Check check;
            private readonly MemoryStream buffer = new MemoryStream();
            private readonly BinaryWriter output;
            private readonly Dictionary<object, int> ids = new Dictionary<object, int>(ReferenceEqualityComparer.Instance);
            private readonly List<object> objects = new List<object>();
            private readonly List<object> owned = new List<object>();
            private readonly Dictionary<object, int> linkIds = new Dictionary<object, int>(ReferenceEqualityComparer.Instance);
            private readonly List<object> links = new List<object>();
            private object root;

            /// <summary>A sketcher that counts the parts made on read that the check finds as made as
            /// none.</summary>
            internal Sketcher(Check check)
            {
                this.check = check;
                output = new BinaryWriter(buffer);
            }

            internal (Sketch Sketch, object[] Owned) Take(object value)
            {
                root = value;
                Slot(typeof(object), value, false, false);
                for (int i = 0; i < objects.Count; i++) Body(objects[i]);
                output.Flush();
                owned.AddRange(objects);
                var sketch = new Sketch { Digest = SHA256.HashData(buffer.GetBuffer().AsSpan(0, (int)buffer.Length)), Links = links.ToArray() };
                return (sketch, owned.ToArray());
            }

            private void Body(object value)
            {
                var form = Persistence.FormOf(value.GetType());
                switch (form.Kind)
                {
                    case Persistence.Kind.Array:
                        foreach (object item in (Array)value) Slot(form.Item, item, false, false);
                        break;
                    case Persistence.Kind.Map:
                        var map = (IDictionary)value;
                        output.Write7BitEncodedInt(map.Count);
                        foreach (DictionaryEntry entry in map)
                        {
                            Slot(form.Key, entry.Key, false, false);
                            Slot(form.Item, entry.Value, false, false);
                        }
                        break;
                    case Persistence.Kind.List:
                    case Persistence.Kind.Set:
                        var items = ((ICollection)value);
                        output.Write7BitEncodedInt(items.Count);
                        foreach (object item in items) Slot(form.Item, item, false, false);
                        break;
                    default:
                        for (int i = 0; i < form.Fields.Length; i++)
                            Slot(form.Fields[i].FieldType, form.Fields[i].GetValue(value), form.SharedFields[i], form.OnReadFields[i]);
                        break;
                }
            }

            private void Slot(Type declared, object value, bool shared, bool onRead)
            {
                if (declared.IsValueType)
                {
                    Value(declared, value);
                    return;
                }
                var form = value == null ? null : Persistence.FormOf(value.GetType());
                if (form == null || !form.Kept)
                {
                    output.Write(Null);
                }
                else if (value is string text)
                {
                    output.Write(Text);
                    output.Write(text);
                }
                else if (value.GetType().IsValueType)
                {
                    output.Write(Boxed);
                    output.Write7BitEncodedInt(NumberOf(value.GetType()));
                    Value(value.GetType(), value);
                }
                else if (shared || form.Shared && !ReferenceEquals(value, root))
                {
                    output.Write(Link);
                    if (!linkIds.TryGetValue(value, out int link))
                    {
                        linkIds.Add(value, link = links.Count);
                        links.Add(value);
                    }
                    output.Write7BitEncodedInt(link);
                }
                else if (ids.TryGetValue(value, out int id))
                {
                    output.Write(Ref);
                    output.Write7BitEncodedInt(id);
                }
                else if (onRead && check.AsMade(value, out object[] its))
                {
                    output.Write(Null);
                    owned.AddRange(its);
                }
                else
                {
                    ids.Add(value, objects.Count);
                    objects.Add(value);
                    output.Write(New);
                    output.Write7BitEncodedInt(NumberOf(value.GetType()));
                    if (value is Array array) output.Write7BitEncodedInt(array.Length);
                }
            }

            private void Value(Type type, object value)
            {
                var form = Persistence.FormOf(type);
                switch (form.Kind)
                {
                    case Persistence.Kind.Scalar:
                        Persistence.Scalar(output, type, value);
                        break;
                    case Persistence.Kind.Nullable:
                        output.Write(value != null);
                        if (value != null) Value(form.Item, value);
                        break;
                    default:
                        output.Write7BitEncodedInt(NumberOf(type));
                        foreach (FieldInfo field in form.Fields) Slot(field.FieldType, field.GetValue(value), false, false);
                        break;
                }
            }
        }
    }
}
