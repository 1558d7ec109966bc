using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>
    /// The ordered arguments of a delimiter: a list of math elements without gaps (a null element
    /// is refused wherever one would be stored). It is the delimiter's own, so what is added or
    /// removed through it is what the delimiter holds.
    /// </summary>
    internal sealed partial class MathElementList : IMathElementCollection, IEnumerable<IMathElement>, IHolderOf
    {
        [Zelkor.WrpGen.Interop.Told] private readonly List<IMathElement> elements = new List<IMathElement>();

        /// <summary>Whether the list is known to hold each of its elements once (see <see cref="MathLists"/>).</summary>
        [NonSerialized] private bool once = true;

        /// <summary>The delimiter whose arguments these are.</summary>
        [Link] private readonly IMathElement holder;

        object IHolderOf.Holder => holder;

        internal MathElementList(IEnumerable<IMathElement> items, IMathElement holder)
        {
            this.holder = holder;
            foreach (var item in items) Add(item);
        }

        public int Count => elements.Count;

        public IEnumerable AsIEnumerable => this;

        public void Add(IMathElement item) => Insert(elements.Count, item);

        public void Insert(int index, IMathElement item)
        {
            bool again = MathLists.MayBeHeld(item);
            elements.Insert(index, Checked(item));
            MathLists.Entered(elements[index], again, this, ref once);
        }

        public int IndexOf(IMathElement item) => elements.IndexOf(item);

        public bool Contains(IMathElement item) => elements.Contains(item);

        // (An argument let go that named the delimiter as its owner names another holder that still
        // holds it, if one does.)
        public bool Remove(IMathElement item) => MathLists.Removed(elements, item, this, holder, ref once);

        public void RemoveAt(int index) => MathLists.Removed(elements, index, this, holder, ref once);

        public void Clear() => MathLists.Cleared(elements, this, holder, ref once);

        public void CopyTo(IMathElement[] array, int array_index) => elements.CopyTo(array, array_index);

        public IEnumerator<IMathElement> GetEnumerator() => elements.GetEnumerator();

        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

        internal IMathElement[] ToArray() => elements.ToArray();

        private IMathElement Checked(IMathElement item) =>
            MathElementBase.Part(MathElementBase.Unheld(item, nameof(item), holder), holder, this);
    }

    /// <summary>
    /// Elements between a beginning and an ending character, parted by a separator. A new
    /// delimiter holds round brackets and a bar, grows with what it holds and is centred. Its
    /// children are its arguments in order.
    /// </summary>
    public partial class MathDelimiter
    {
        private readonly MathElementList arguments;

        public MathDelimiter(IMathElement element) : this(new[] { element }) { }

        internal MathDelimiter(IEnumerable<IMathElement> elements)
        {
            if (elements == null) throw new ArgumentNullException(nameof(elements));
            arguments = new MathElementList(elements.Select(element => Decks.Taken(element, "element")), this);
            BeginningCharacter = '(';
            EndingCharacter = ')';
            SeparatorCharacter = '|';
            GrowToMatchOperandHeight = true;
            DelimiterShape = MathDelimiterShape.CENTERED;
        }

        /// <summary>A delimiter of these elements between the two characters.</summary>
        internal MathDelimiter(IEnumerable<IMathElement> elements, char beginning, char ending) : this(elements)
        {
            BeginningCharacter = beginning;
            EndingCharacter = ending;
        }

        public IMathElementCollection Arguments => arguments;

        public new IMathElement[] GetChildren() => arguments.ToArray();

        /// <summary>This delimiter enclosed in a new one between the two characters.</summary>
        public new IMathDelimiter Enclose(char beginning_character, char ending_character) =>
            new MathDelimiter(new IMathElement[] { this }, beginning_character, ending_character);

        /// <summary>A new delimiter of this one's arguments, characters, growth and shape, parted
        /// by the separator given; this one stays as it is.</summary>
        public IMathDelimiter Delimit(char separator_character) =>
            new MathDelimiter(arguments, BeginningCharacter, EndingCharacter)
            {
                SeparatorCharacter = separator_character,
                GrowToMatchOperandHeight = GrowToMatchOperandHeight,
                DelimiterShape = DelimiterShape,
            };
    }

    public partial class MathDelimiterFactory
    {
        public IMathDelimiter CreateMathDelimiter(IMathElement element) => new MathDelimiter(element);

        public IMathDelimiter CreateMathDelimiter(IMathElementCollection math_elements)
        {
            if (math_elements == null) throw new ArgumentNullException(nameof(math_elements));
            return new MathDelimiter(((IEnumerable)math_elements).Cast<IMathElement>().ToList());
        }
    }

    /// <summary>Enclosing an element gives a delimiter whose one argument is the element.</summary>
    public partial class MathElementBase
    {
        public IMathDelimiter Enclose() => new MathDelimiter(this);

        public IMathDelimiter Enclose(char beginning_character, char ending_character) =>
            new MathDelimiter(new IMathElement[] { this }, beginning_character, ending_character);
    }

    /// <summary>A block enclosed with two characters is the delimiter's one argument; with a
    /// separator, or delimited, its elements are the arguments, parted by the separator.</summary>
    public partial class MathBlock
    {
        public new IMathDelimiter Enclose(char beginning_character, char ending_character) =>
            new MathDelimiter(new IMathElement[] { this }, beginning_character, ending_character);

        public IMathDelimiter Enclose(char beginning_character, char ending_character, char separator_character) =>
            new MathDelimiter(elements, beginning_character, ending_character) { SeparatorCharacter = separator_character };

        public IMathDelimiter Delimit(char separator_character) =>
            new MathDelimiter(elements) { SeparatorCharacter = separator_character };
    }
}
