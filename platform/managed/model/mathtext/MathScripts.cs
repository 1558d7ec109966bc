using System;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>
    /// A base element with scripts attached. It keeps the elements it was made with, none of them
    /// null; its children are the base and then the scripts in the order they were given.
    /// </summary>
    public partial class BaseScript
    {
        /// <summary>The base and the scripts, set as the element is made and never changed after.</summary>
        [Zelkor.WrpGen.Interop.Told] private readonly IMathElement[] parts;

        protected BaseScript(IMathElement baseArg, params IMathElement[] scripts)
        {
            parts = new IMathElement[scripts.Length + 1];
            parts[0] = Made(baseArg ?? throw new ArgumentNullException("base_arg"), this);
            for (var i = 0; i < scripts.Length; i++)
                parts[i + 1] = Made(scripts[i] ?? throw new ArgumentNullException("script"), this);
        }

        public IMathElement Base => parts[0];

        /// <summary>The script at `index` (1 the first script).</summary>
        protected IMathElement Part(int index) => parts[index];

        public new IMathElement[] GetChildren() => (IMathElement[])parts.Clone();
    }

    public partial class MathSubscriptElement
    {
        public MathSubscriptElement(IMathElement baseArg, IMathElement subScript) : base(baseArg, subScript) { }

        public IMathElement Subscript => Part(1);
    }

    public partial class MathSuperscriptElement
    {
        public MathSuperscriptElement(IMathElement baseArg, IMathElement superScript) : base(baseArg, superScript) { }

        public IMathElement Superscript => Part(1);
    }

    public partial class MathRightSubSuperscriptElement
    {
        public MathRightSubSuperscriptElement(IMathElement baseArg, IMathElement subScript, IMathElement superScript)
            : base(baseArg, subScript, superScript) { }

        public IMathElement Subscript => Part(1);

        public IMathElement Superscript => Part(2);
    }

    public partial class MathLeftSubSuperscriptElement
    {
        public MathLeftSubSuperscriptElement(IMathElement baseArg, IMathElement subScript, IMathElement superScript)
            : base(baseArg, subScript, superScript) { }

        public IMathElement Subscript => Part(1);

        public IMathElement Superscript => Part(2);
    }

    public partial class MathSubscriptElementFactory
    {
        public IMathSubscriptElement CreateMathSubscriptElement(IMathElement baseArg, IMathElement subScript) =>
            new MathSubscriptElement(baseArg, subScript);
    }

    public partial class MathSuperscriptElementFactory
    {
        public IMathSuperscriptElement CreateMathSuperscriptElement(IMathElement baseArg, IMathElement superScript) =>
            new MathSuperscriptElement(baseArg, superScript);
    }

    public partial class MathRightSubSuperscriptElementFactory
    {
        public IMathRightSubSuperscriptElement CreateMathRightSubSuperscriptElement(IMathElement baseArg,
            IMathElement subScript, IMathElement superScript) =>
            new MathRightSubSuperscriptElement(baseArg, subScript, superScript);
    }

    /// <summary>The element operations that attach scripts to this element or join it with
    /// another: each gives a new construct of this element and the arguments, text arguments made
    /// mathematical text.</summary>
    public partial class MathElementBase
    {
        public IMathBlock Join(IMathElement math_element)
        {
            var joined = new MathBlock(this);
            joined.Add(Decks.Taken(math_element, "math_element"));
            return joined;
        }

        public IMathBlock Join(string math_text) => Join(new MathematicalText(math_text));

        public IMathSubscriptElement SetSubscript(IMathElement subscript) => new MathSubscriptElement(this, subscript);

        public IMathSubscriptElement SetSubscript(string subscript) => SetSubscript(new MathematicalText(subscript));

        public IMathSuperscriptElement SetSuperscript(IMathElement superscript) => new MathSuperscriptElement(this, superscript);

        public IMathSuperscriptElement SetSuperscript(string superscript) => SetSuperscript(new MathematicalText(superscript));

        public IMathRightSubSuperscriptElement SetSubSuperscriptOnTheRight(IMathElement subscript, IMathElement superscript) =>
            new MathRightSubSuperscriptElement(this, subscript, superscript);

        public IMathRightSubSuperscriptElement SetSubSuperscriptOnTheRight(string subscript, string superscript) =>
            SetSubSuperscriptOnTheRight(new MathematicalText(subscript), new MathematicalText(superscript));

        public IMathLeftSubSuperscriptElement SetSubSuperscriptOnTheLeft(IMathElement subscript, IMathElement superscript) =>
            new MathLeftSubSuperscriptElement(this, subscript, superscript);

        public IMathLeftSubSuperscriptElement SetSubSuperscriptOnTheLeft(string subscript, string superscript) =>
            SetSubSuperscriptOnTheLeft(new MathematicalText(subscript), new MathematicalText(superscript));
    }
}
