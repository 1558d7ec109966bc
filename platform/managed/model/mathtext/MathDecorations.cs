using System;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>
    /// The element operations that decorate or enclose an element: each gives a new construct
    /// whose base is this element, with the operation's arguments as its settings. The element
    /// itself is left as it is.
    /// </summary>
    public partial class MathElementBase
    {
        public IMathAccent Accent(char accent_character) => new MathAccent(this, accent_character);

        public IMathBar Overbar() => new MathBar(this, MathTopBotPositions.TOP);

        public IMathBar Underbar() => new MathBar(this, MathTopBotPositions.BOTTOM);

        public IMathGroupingCharacter Group() => new MathGroupingCharacter(this);

        public IMathGroupingCharacter Group(char character, MathTopBotPositions position,
                                            MathTopBotPositions vertical_justification) =>
            new MathGroupingCharacter(this, character, position, vertical_justification);

        public IMathBorderBox ToBorderBox() => new MathBorderBox(this);

        public IMathBorderBox ToBorderBox(bool hide_top, bool hide_bottom, bool hide_left, bool hide_right,
                                          bool strikethrough_horizontal, bool strikethrough_vertical,
                                          bool strikethrough_bottom_left_to_top_right,
                                          bool strikethrough_top_left_to_bottom_right) =>
            new MathBorderBox(this, hide_top, hide_bottom, hide_left, hide_right, strikethrough_horizontal,
                              strikethrough_vertical, strikethrough_bottom_left_to_top_right,
                              strikethrough_top_left_to_bottom_right);

        public IMathBox ToBox() => new MathBox(this);

        /// <summary>The base of a construct: a construct always has one, so a null is refused.</summary>
        internal static IMathElement BaseOf(IMathElement element, IMathElement holder) =>
            Made(element ?? throw new ArgumentNullException(nameof(element)), holder);
    }

    /// <summary>An accent character over a base element; without a character of its own the
    /// accent is a circumflex.</summary>
    public partial class MathAccent
    {
        internal const char DefaultCharacter = '\u0302';

        public MathAccent(IMathElement element) : this(element, DefaultCharacter) { }

        public MathAccent(IMathElement element, char accent_character)
        {
            Base = BaseOf(element, this);
            Character = accent_character;
        }

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => new[] { Base };
    }

    public partial class MathAccentFactory
    {
        public IMathAccent CreateMathAccent(IMathElement element) => new MathAccent(element);

        public IMathAccent CreateMathAccent(IMathElement element, char accent_character) =>
            new MathAccent(element, accent_character);
    }

    /// <summary>A line over or under a base element; without a position of its own it stands
    /// under the base.</summary>
    public partial class MathBar
    {
        public MathBar(IMathElement element) : this(element, MathTopBotPositions.BOTTOM) { }

        public MathBar(IMathElement element, MathTopBotPositions position)
        {
            Base = BaseOf(element, this);
            Position = position;
        }

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => new[] { Base };
    }

    public partial class MathBarFactory
    {
        public IMathBar CreateMathBar(IMathElement element) => new MathBar(element);

        public IMathBar CreateMathBar(IMathElement element, MathTopBotPositions position) =>
            new MathBar(element, position);
    }

    /// <summary>A brace or bracket over or under a base element; without settings of its own it
    /// is a curly brace under the base, justified at its top.</summary>
    public partial class MathGroupingCharacter
    {
        internal const char DefaultCharacter = '\u23DF';

        public MathGroupingCharacter(IMathElement element)
            : this(element, DefaultCharacter, MathTopBotPositions.BOTTOM, MathTopBotPositions.TOP) { }

        public MathGroupingCharacter(IMathElement element, char character, MathTopBotPositions position,
                                     MathTopBotPositions vertical_justification)
        {
            Base = BaseOf(element, this);
            Character = character;
            Position = position;
            VerticalJustification = vertical_justification;
        }

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => new[] { Base };
    }

    public partial class MathGroupingCharacterFactory
    {
        public IMathGroupingCharacter CreateMathGroupingCharacter(IMathElement element, char character,
                                                                  MathTopBotPositions position,
                                                                  MathTopBotPositions vertical_justification) =>
            new MathGroupingCharacter(element, character, position, vertical_justification);

        public IMathGroupingCharacter CreateMathGroupingCharacter(IMathElement element) =>
            new MathGroupingCharacter(element);
    }

    /// <summary>A border around a base element, whose sides can be hidden and across which
    /// strike-through lines can be drawn; without flags every side is shown and no line drawn.</summary>
    public partial class MathBorderBox
    {
        public MathBorderBox(IMathElement element) => Base = BaseOf(element, this);

        public MathBorderBox(IMathElement element, bool hide_top, bool hide_bottom, bool hide_left, bool hide_right,
                             bool strikethrough_horizontal, bool strikethrough_vertical,
                             bool strikethrough_bottom_left_to_top_right, bool strikethrough_top_left_to_bottom_right)
            : this(element)
        {
            HideTop = hide_top;
            HideBottom = hide_bottom;
            HideLeft = hide_left;
            HideRight = hide_right;
            StrikethroughHorizontal = strikethrough_horizontal;
            StrikethroughVertical = strikethrough_vertical;
            StrikethroughBottomLeftToTopRight = strikethrough_bottom_left_to_top_right;
            StrikethroughTopLeftToBottomRight = strikethrough_top_left_to_bottom_right;
        }

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => new[] { Base };
    }

    public partial class MathBorderBoxFactory
    {
        public IMathBorderBox CreateMathBorderBox(IMathElement element) => new MathBorderBox(element);

        public IMathBorderBox CreateMathBorderBox(IMathElement element, bool hide_top, bool hide_bottom, bool hide_left,
                                                  bool hide_right, bool strikethrough_horizontal,
                                                  bool strikethrough_vertical,
                                                  bool strikethrough_bottom_left_to_top_right,
                                                  bool strikethrough_top_left_to_bottom_right) =>
            new MathBorderBox(element, hide_top, hide_bottom, hide_left, hide_right, strikethrough_horizontal,
                              strikethrough_vertical, strikethrough_bottom_left_to_top_right,
                              strikethrough_top_left_to_bottom_right);
    }

    /// <summary>A base element with layout flags and an explicit break, all off when made.</summary>
    public partial class MathBox
    {
        public MathBox(IMathElement element) => Base = BaseOf(element, this);

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => new[] { Base };
    }

    public partial class MathBoxFactory
    {
        public IMathBox CreateMathBox(IMathElement element) => new MathBox(element);
    }
}
