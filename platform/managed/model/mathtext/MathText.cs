using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using System.Xml;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>
    /// MathML as the math text model writes it: a block is one math element of its elements, a
    /// paragraph one displayed math element with a row per block, a nested block a row, and
    /// mathematical text a number, an operator or an identifier by what its characters are, and
    /// any other element a row of its children. An element held in several places is written in
    /// each, so math whose parts are shared can stand for far more than it holds (a block that holds
    /// one block twice, forty deep, is 2^40 elements written out): a write that would put out more
    /// than <see cref="MaxWritten"/> is refused before anything is written.
    /// </summary>
    internal static class MathMl
    {
        private const string Namespace = "http://www.w3.org/1998/Math/MathML";

        /// <summary>The most that one write of math puts out: each element it writes counts one, and
        /// each character of a text one more.</summary>
        internal const long MaxWritten = 4_000_000;

        /// <summary>Writes one math element of the elements (those of `within`, the block written, or
        /// null), as UTF-8 without a declaration; the stream stays open. Math that would be written as
        /// more than <see cref="MaxWritten"/>, or that holds itself, is refused with an
        /// InvalidOperationException before anything is written.</summary>
        internal static void Write(Stream stream, bool display, IEnumerable<IMathElement> elements, IMathElement within = null)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            var written = Tree.Expanded(elements, MathElementBase.PartsOf, Weight, MaxWritten, within);
            if (written > MaxWritten)
                throw new InvalidOperationException($"The math is too large to write: it would be more than {MaxWritten} elements and characters.");
            var settings = new XmlWriterSettings
            {
                OmitXmlDeclaration = true,
                Encoding = new UTF8Encoding(false),
                CloseOutput = false,
            };
            using (var writer = XmlWriter.Create(stream, settings))
            {
                writer.WriteStartElement("math", Namespace);
                if (display) writer.WriteAttributeString("display", "block");
                Elements(writer, elements, within);
                writer.WriteEndElement();
            }
            stream.Flush();
        }

        /// <summary>Refuses to write math of a deck that holds only the document properties of the
        /// deck it was loaded from, as every writer of its pages does (see
        /// <see cref="Zeduva.Presentation.CheckHoldsPages()"/>); math that lies in no deck is written.</summary>
        internal static void CheckDeck(object math) => global::Zelkor.Zeduva.Presentation.CheckHoldsPages(Decks.Of(math));

        private static long Weight(IMathElement element) => 1 + ((element as MathematicalText)?.Value?.Length ?? 0);

        /// <summary>The elements one after another: mathematical text as its token, any other element
        /// as a row of its parts. The walk keeps its own stack, so any depth is written; an element
        /// that holds itself (or `within`) is refused.</summary>
        private static void Elements(XmlWriter writer, IEnumerable<IMathElement> elements, IMathElement within)
        {
            foreach (var (element, leaving) in Tree.Walk(elements, MathElementBase.PartsOf, within))
            {
                if (element is MathematicalText text)
                {
                    if (!leaving) Text(writer, text.Value ?? "");
                }
                else if (leaving) writer.WriteEndElement();
                else writer.WriteStartElement("mrow");
            }
        }

        private static void Text(XmlWriter writer, string value)
        {
            var kind = value.Length > 0 && value.All(c => char.IsDigit(c) || c == '.') ? "mn"
                : value.Length == 1 && !char.IsLetter(value[0]) ? "mo" : "mi";
            // The token's text through the writer of every XML text of the model, which leaves out
            // what XML cannot hold and keeps a carriage return as a reference.
            string text = Export.XmlText.Text(value, Export.XmlMarks.None);
            writer.WriteStartElement(kind);
            if (text.Length > 0) writer.WriteRaw(text);
            writer.WriteEndElement();
        }
    }

    /// <summary>
    /// An ordered list of math elements that is itself an element. It holds no gaps: a null
    /// element is refused wherever one would be stored. A new block takes its own copy of an
    /// element that lies in a deck; joining gives a new block of copies of this block's elements
    /// (and of the other's, for a block joined) and what is joined, and leaves this block as it is,
    /// so that an edit of the one changes nothing of the other.
    /// </summary>
    public partial class MathBlock : IList<IMathElement>
    {
        [Zelkor.WrpGen.Interop.Told] private readonly List<IMathElement> elements = new List<IMathElement>();

        /// <summary>Whether the block is known to hold each of its elements once (see <see cref="MathLists"/>).</summary>
        [NonSerialized] private bool once = true;

        /// <summary>The element whose parts are this block's elements (an array's arguments), or null.</summary>
        [Link] private IMathElement holder;

        public MathBlock() { }

        /// <summary>A block whose elements are the parts of the holder.</summary>
        internal static MathBlock HeldBy(IMathElement holder) => new MathBlock { holder = holder };

        public MathBlock(IMathElement mathElement) => Take(mathElement);

        public MathBlock(IEnumerable<IMathElement> mathElements)
        {
            if (mathElements == null) throw new ArgumentNullException(nameof(mathElements));
            foreach (var element in mathElements) Take(element);
        }

        /// <summary>Puts the element at the end of the new block: its own copy of one that lies in a
        /// deck (see <see cref="Decks.Taken{T}"/>), or of one of another block (`copy`).</summary>
        private void Take(IMathElement element, bool copy = false)
        {
            if (element == null) throw new ArgumentNullException("item");
            IMathElement taken = copy ? Decks.Loose(element) : Decks.Taken(element, "item");
            bool again = MathLists.MayBeHeld(taken);
            elements.Add(Part(taken, this));
            MathLists.Entered(taken, again, this, ref once);
        }

        public int Count => elements.Count;

        public bool IsReadOnly => false;

        public IMathElement this[int index]
        {
            get => elements[index];
            set
            {
                var was = elements[index];
                bool again = MathLists.MayBeHeld(value);
                elements[index] = Checked(value);
                MathLists.Replaced(elements, was, elements[index], again, this, this, ref once);
            }
        }

        public void Add(IMathElement item) => Insert(elements.Count, item);

        public void Insert(int index, IMathElement item)
        {
            bool again = MathLists.MayBeHeld(item);
            elements.Insert(index, Checked(item));
            MathLists.Entered(elements[index], again, this, ref once);
        }

        public bool Remove(IMathElement item) => MathLists.Removed(elements, item, this, this, ref once);

        public void RemoveAt(int index) => MathLists.Removed(elements, index, this, this, ref once);

        public void Clear() => MathLists.Cleared(elements, this, this, ref once);

        public bool Contains(IMathElement item) => elements.Contains(item);

        public int IndexOf(IMathElement item) => elements.IndexOf(item);

        public void CopyTo(IMathElement[] array, int arrayIndex) => elements.CopyTo(array, arrayIndex);

        public IEnumerator<IMathElement> GetEnumerator() => elements.GetEnumerator();

        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

        public new IMathElement[] GetChildren() => elements.ToArray();

        public new IMathBlock Join(IMathElement mathElement)
        {
            var joined = Copy();
            joined.Add(Decks.Taken(mathElement, "item"));
            return joined;
        }

        public new IMathBlock Join(string mathText) => Join(new MathematicalText(mathText));

        public IMathBlock JoinBlock(IMathBlock other)
        {
            if (other == null) throw new ArgumentNullException(nameof(other));
            var joined = Copy();
            foreach (IMathElement element in other) joined.Take(element, copy: true);
            return joined;
        }

        /// <summary>A new block of copies of this block's elements.</summary>
        private MathBlock Copy()
        {
            var copy = new MathBlock();
            foreach (var element in elements) copy.Take(element, copy: true);
            return copy;
        }

        public void WriteAsMathMl(Stream stream)
        {
            MathMl.CheckDeck(this);
            MathMl.Write(stream, false, elements, this);
        }

        private IMathElement Checked(IMathElement item) => Placed(item, nameof(item), this, holder);
    }

    /// <summary>
    /// Where an element is put. An element remembers once it was made a part of another (a
    /// construct's, a block's or a delimiter's); one that never was cannot be held by anything, so
    /// putting an element into it needs no look for a cycle. Putting one into an element that may
    /// be held looks through what is put in, once per element, and refuses it if the element it
    /// goes into is among them: a block, array or delimiter never holds itself, however deep.
    /// </summary>
    public partial class MathElementBase : IRestored, ICopied
    {
        private bool placed;

        /// <summary>A loaded element marks its parts, whatever the saved form said of them.</summary>
        void IRestored.Restored()
        {
            foreach (var part in PartsOf(this)) Part(part, this);
        }

        /// <summary>So does a copy: a part copied without the owner it named (one that another
        /// holder held too), which names no owner or an element that does not hold it, is this
        /// copy's own.</summary>
        void ICopied.Copied()
        {
            foreach (var part in PartsOf(this))
            {
                if (part is IPart { Owner: IMathElement owner } held && !ReferenceEquals(owner, this) &&
                    !PartsOf(owner).Any(one => ReferenceEquals(one, part)))
                    held.Owner = null;
                Part(part, this);
            }
        }

        /// <summary>Whether the element entered a list of math since it was made or loaded (see
        /// <see cref="MathLists"/>).</summary>
        [NonSerialized] internal bool Listed;

        /// <summary>The element as a part of a construct being made (the holder), marked as placed;
        /// one made on its own lies from now on where what first took it lies. One that another
        /// took first (a block's element in the block joined from it) is held by both, and lies
        /// where the holder lies once the first lies in no deck. A holder that keeps its parts in a
        /// list of its own (a delimiter's arguments) is held by both through that list (`list`), which
        /// a look for the element's holders asks.</summary>
        internal static IMathElement Part(IMathElement element, object holder, object list = null)
        {
            if (element is MathElementBase own) own.placed = true;
            if (element is IPart { Owner: null } free && holder != null && !ReferenceEquals(free, holder)) free.Owner = holder;
            else HeldAlso.Stored(list ?? holder, element);
            return element;
        }

        /// <summary>An element that a construct being made takes as a part (see <see cref="Part"/>): its
        /// own copy of one that lies in a deck, as a new block takes (see <see cref="Decks.Taken{T}"/>),
        /// so that no construct made of a deck's element edits the deck.</summary>
        internal static IMathElement Made(IMathElement element, object holder) => Part(Decks.Taken(element, "element"), holder);

        /// <summary>`item` put into the holders (the element that takes it, and the element whose
        /// parts that one's elements are, or null): refused, before anything changes, when it is
        /// one of them or holds one.</summary>
        internal static IMathElement Placed(IMathElement item, string name, params IMathElement[] holders) =>
            Part(Unheld(item, name, holders), holders[0]);

        /// <summary>`item`, refused where it is one of the holders or holds one (see <see cref="Placed"/>).</summary>
        internal static IMathElement Unheld(IMathElement item, string name, params IMathElement[] holders)
        {
            if (item == null) throw new ArgumentNullException(name);
            bool Holder(IMathElement element) => holders.Any(holder => ReferenceEquals(holder, element));
            // Only an element that is a part somewhere can be under the item.
            bool MayBeHeld(IMathElement holder) => holder != null && !(holder is MathElementBase { placed: false });
            if (Holder(item) || holders.Any(MayBeHeld))
            {
                var seen = new HashSet<IMathElement>(ReferenceEqualityComparer.Instance) { item };
                var pending = new Stack<IMathElement>();
                pending.Push(item);
                while (pending.Count > 0)
                {
                    var element = pending.Pop();
                    if (Holder(element))
                    {
                        var holder = holders.Last(h => h != null).GetType().Name;
                        throw new ArgumentException($"The element is or holds the {holder} it would be put into.", name);
                    }
                    foreach (var part in PartsOf(element))
                        if (part != null && seen.Add(part)) pending.Push(part);
                }
            }
            return item;
        }

        /// <summary>The elements right under an element: none under text, a block's or
        /// collection's elements, a construct's parts.</summary>
        internal static IEnumerable<IMathElement> PartsOf(IMathElement element) => element switch
        {
            MathematicalText _ => Array.Empty<IMathElement>(),
            IEnumerable inner => inner.Cast<IMathElement>(),
            _ => element.GetChildren() ?? Array.Empty<IMathElement>(),
        };
    }

    /// <summary>
    /// The lists of math (a block's elements, a delimiter's arguments, a paragraph's blocks), which
    /// are lists of the framework's: each of their routes counts what enters and leaves them as that
    /// happens, for the deck that reaches the list (see <see cref="Reach"/>), and a list knows
    /// whether it holds each of its items once, so that an item taken out that named the list's
    /// owner is let go without a look through the list. A new list knows it (it holds nothing);
    /// another learns it by one look (after a load or a copy, which run no constructor and know
    /// nothing of it, and once an item that may be in it already came in again), which marks each
    /// of its items as listed, as entering any list does; it keeps it
    /// while what comes in is not so marked (an element made on its own, a copy a new block
    /// takes): while a list knows it, each item in it is marked, so an item unmarked is not in it.
    /// </summary>
    internal static class MathLists
    {
        /// <summary>Whether the item may be in a list already: it entered one since it was made or
        /// loaded (or is no element of the model's).</summary>
        internal static bool MayBeHeld(object item) => item is not MathElementBase { Listed: false };

        /// <summary>The item entered the list (`again`: it may have been in it already).</summary>
        internal static void Entered(object item, bool again, object list, ref bool once)
        {
            if (again) once = false;
            if (item is MathElementBase element) element.Listed = true;
            Reach.Stored(list, null, item);
        }

        /// <summary>The item at a place of the list was replaced by another.</summary>
        internal static void Replaced<T>(List<T> items, T was, T now, bool again, object list, object owner, ref bool once) where T : class
        {
            if (again) once = false;
            if (now is MathElementBase element) element.Listed = true;
            Reach.Stored(list, was, now);
            if (!ReferenceEquals(was, now)) Let(items, was, owner, ref once);
        }

        internal static void Removed<T>(List<T> items, int index, object list, object owner, ref bool once) where T : class
        {
            T was = items[index];
            items.RemoveAt(index);
            Reach.Stored(list, was, null);
            Let(items, was, owner, ref once);
        }

        internal static bool Removed<T>(List<T> items, T item, object list, object owner, ref bool once) where T : class
        {
            int at = items.IndexOf(item);
            if (at < 0) return false;
            Removed(items, at, list, owner, ref once);
            return true;
        }

        internal static void Cleared<T>(List<T> items, object list, object owner, ref bool once) where T : class
        {
            if (items.Count == 0) return;
            T[] was = items.ToArray();
            items.Clear();
            // (Nothing is left in the list: each item that named the owner is let go.)
            once = true;
            foreach (T one in was) Reach.Stored(list, one, null);
            foreach (T one in was) Let(items, one, owner, ref once);
        }

        /// <summary>An item the list no longer holds at the place it left: one that named the owner
        /// names another holder that still holds it, if one does, where the list holds it no more.
        /// `once` is what the list knew before the item left: held once, it is in the list no more;
        /// else a look tells, and the list learns anew what it holds.</summary>
        private static void Let<T>(List<T> items, T item, object owner, ref bool once) where T : class
        {
            if (item is not IPart { Owner: { } named } || !ReferenceEquals(named, owner)) return;
            if (once)
            {
                HeldAlso.Let(owner, item);
                return;
            }
            bool holds = Holds(items, item);
            once = Once(items);
            if (!holds) HeldAlso.Released(owner, item);
        }

        /// <summary>Whether the list holds each of its items once; each is marked as listed.</summary>
        private static bool Once<T>(List<T> items) where T : class
        {
            var seen = new HashSet<object>(items.Count, ReferenceEqualityComparer.Instance);
            bool once = true;
            foreach (T one in items)
            {
                if (one is MathElementBase element) element.Listed = true;
                if (one != null && !seen.Add(one)) once = false;
            }
            return once;
        }

        private static bool Holds<T>(List<T> items, T item) where T : class
        {
            foreach (T one in items)
                if (ReferenceEquals(one, item)) return true;
            return false;
        }
    }

    public partial class MathBlockFactory
    {
        public IMathBlock CreateMathBlock() => new MathBlock();

        public IMathBlock CreateMathBlock(IMathElement mathElement) => new MathBlock(mathElement);

        public IMathBlock CreateMathBlock(IMathElementCollection mathElements)
        {
            if (mathElements == null) throw new ArgumentNullException(nameof(mathElements));
            return new MathBlock(((IEnumerable)mathElements).Cast<IMathElement>());
        }
    }

    /// <summary>A paragraph of math blocks, written as one displayed math element with a row per
    /// block.</summary>
    [Zelkor.WrpGen.Interop.Told]
    public partial class MathParagraph : IList<IMathBlock>
    {
        public MathParagraph() { }

        /// <summary>Whether the paragraph is known to hold each of its blocks once (see <see cref="MathLists"/>).</summary>
        [NonSerialized] private bool once = true;

        // A paragraph holds blocks only, however they come in: an empty place could not be written.
        public new void Add(IMathBlock item) => Insert(Count, item);

        public new void Insert(int index, IMathBlock item)
        {
            bool again = MathLists.MayBeHeld(item);
            base.Insert(index, Block(item));
            MathLists.Entered(item, again, this, ref once);
        }

        public new IMathBlock this[int index] { get => base[index]; set => Set(index, value); }
        IMathBlock IList<IMathBlock>.this[int index] { get => base[index]; set => Set(index, value); }
        void ICollection<IMathBlock>.Add(IMathBlock item) => Add(item);
        void IList<IMathBlock>.Insert(int index, IMathBlock item) => Insert(index, item);

        private void Set(int index, IMathBlock value)
        {
            var was = base[index];
            bool again = MathLists.MayBeHeld(value);
            base[index] = Block(value);
            MathLists.Replaced(this, was, value, again, this, this, ref once);
        }

        // A block taken out names, where it named this paragraph as its owner, another paragraph
        // that still holds it, if one does.
        public new bool Remove(IMathBlock item) => MathLists.Removed(this, item, this, this, ref once);

        bool ICollection<IMathBlock>.Remove(IMathBlock item) => Remove(item);

        public new void RemoveAt(int index) => MathLists.Removed(this, index, this, this, ref once);

        void IList<IMathBlock>.RemoveAt(int index) => RemoveAt(index);

        public new void Clear() => MathLists.Cleared(this, this, this, ref once);

        void ICollection<IMathBlock>.Clear() => Clear();

        private IMathBlock Block(IMathBlock item)
        {
            if (item == null) throw new ArgumentNullException("mathBlock");
            // A block made on its own lies from now on where the paragraph lies.
            if (item is IPart { Owner: null } free) free.Owner = this;
            return item;
        }

        public MathParagraph(IMathBlock mathBlock) => Add(mathBlock ?? throw new ArgumentNullException(nameof(mathBlock)));

        /// <summary>A new paragraph is centred as a group, as written math is by default.</summary>
        public MathJustification Justification { get; set; } = MathJustification.CENTERED_AS_GROUP;

        public void WriteAsMathMl(Stream stream)
        {
            MathMl.CheckDeck(this);
            MathMl.Write(stream, true, this);
        }
    }

    public partial class MathParagraphFactory
    {
        public IMathParagraph CreateMathParagraph() => new MathParagraph();

        public IMathParagraph CreateMathParagraph(IMathBlock mathBlock) => new MathParagraph(mathBlock);
    }

    /// <summary>A run of characters and the portion format it is shown in; without a format of its
    /// own it makes an empty one when first asked.</summary>
    public partial class MathematicalText
    {
        [MadeOnRead] private IPortionFormat format;

        public MathematicalText() => Value = "";

        public MathematicalText(char mathSymbol) => Value = mathSymbol.ToString();

        public MathematicalText(string mathText) => Value = mathText;

        public MathematicalText(string mathText, IPortionFormat portionFormat)
        {
            Value = mathText;
            // A format made on its own is the text's from now on.
            format = portionFormat is IPart { Owner: null } ? Parts.Owned(portionFormat, this) : portionFormat;
            // A run's format given here is held by the run and by this text.
            HeldAlso.Stored(this, portionFormat);
        }

        public IPortionFormat Format => format ?? MadeOnRead.Part(this, ref format, () => new PortionFormat { Owner = this });

        /// <summary>Text is a leaf: it has no elements below it.</summary>
        public new IMathElement[] GetChildren() => Array.Empty<IMathElement>();
    }

    public partial class MathematicalTextFactory
    {
        public IMathematicalText CreateMathematicalText() => new MathematicalText();

        public IMathematicalText CreateMathematicalText(char mathSymbol) => new MathematicalText(mathSymbol);

        public IMathematicalText CreateMathematicalText(string mathText) => new MathematicalText(mathText);

        public IMathematicalText CreateMathematicalText(string mathText, IPortionFormat portionFormat) =>
            new MathematicalText(mathText, portionFormat);
    }
}
